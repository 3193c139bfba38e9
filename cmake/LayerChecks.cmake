# Checks that the layers hold, as ctest cases named "layers.<layer>_<what>":
#   - for every layer and every folder it does not see, a source of that layer that includes a
#     header of that folder fails to compile because the header is not found;
#   - for every layer, a source that includes a header of its own folder and one of each folder
#     below compiles (so the failures above come from the layering, not from a broken probe).
# Each probe is a one-line source compiled with the layer's include folders only, syntax only.

# A header each folder has, for the probes.
set(CATFOSTER_PROBE_platform platform/GameObject.h)
set(CATFOSTER_PROBE_core core/GameManager.h)
set(CATFOSTER_PROBE_menu menu/MainMenu.h)
set(CATFOSTER_PROBE_minigames minigames/PettingGameManager.h)
set(CATFOSTER_PROBE_rehome rehome/RehomeManager.h)
set(CATFOSTER_PROBE_mainscene mainscene/CatPopUpHandler.h)
set(CATFOSTER_PROBE_content content/MainScene.h)
set(CATFOSTER_PROBE_app app/CommandLine.h)

set(probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer-probes)
file(MAKE_DIRECTORY ${probe_dir})
get_target_property(json_includes nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
get_target_property(cli_includes CLI11::CLI11 INTERFACE_INCLUDE_DIRECTORIES)
set(outside_flags)
foreach(dir ${json_includes} ${cli_includes})
  if(dir AND NOT dir IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    list(APPEND outside_flags -isystem ${dir})
  endif()
endforeach()

get_property(layers GLOBAL PROPERTY CATFOSTER_LAYERS)
foreach(layer ${layers})
  get_property(sees GLOBAL PROPERTY CATFOSTER_SEES_${layer})
  set(include_flags ${outside_flags})
  set(own_probe "")
  foreach(seen ${sees})
    list(APPEND include_flags -I${CATFOSTER_LAYERS_DIR}/${seen})
    string(APPEND own_probe "#include \"${CATFOSTER_PROBE_${seen}}\"\n")
  endforeach()
  set(compile ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only ${include_flags})

  file(WRITE ${probe_dir}/${layer}_sees_below.cpp "${own_probe}")
  add_test(NAME layers.${layer}_compiles_with_the_folders_below
    COMMAND ${compile} ${probe_dir}/${layer}_sees_below.cpp)

  foreach(other ${layers})
    if(other IN_LIST sees)
      continue()
    endif()
    set(header ${CATFOSTER_PROBE_${other}})
    file(WRITE ${probe_dir}/${layer}_includes_${other}.cpp "#include \"${header}\"\n")
    add_test(NAME layers.${layer}_cannot_include_${other}
      COMMAND ${compile} ${probe_dir}/${layer}_includes_${other}.cpp)
    # Passes only when the compiler says that very header was not found (GCC's wording, then clang's).
    string(REPLACE "." "\\." header_pattern ${header})
    set_tests_properties(layers.${layer}_cannot_include_${other} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header_pattern}: No such file or directory|'${header_pattern}' file not found")
  endforeach()
endforeach()
