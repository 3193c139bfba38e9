/*
 * Stores and looks up a controller's states and transitions, and builds a whole controller from
 * precedence rules. Each rule becomes a transition from any state, in rule order, so the earliest
 * rule whose parameter is true wins.
 */
#include "platform/render/AnimatorController.h"

namespace engine {

void AnimatorController::AddState(const std::string& name, AnimationClip clip) {
  if (defaultState.empty()) defaultState = name;
  states[name] = std::move(clip);
}

void AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                       std::vector<AnimatorCondition> conditions) {
  transitions.push_back(AnimatorTransition{from, to, std::move(conditions)});
}

const AnimationClip* AnimatorController::FindState(const std::string& name) const {
  auto it = states.find(name);
  // The pointer leads into the map and stays valid while other states are added, since map nodes
  // do not move.
  return it == states.end() ? nullptr : &it->second;
}

AnimatorController BuildPrecedenceController(const std::map<std::string, AnimationClip>& clips,
                                             const std::vector<PrecedenceRule>& rules,
                                             const std::string& fallbackState) {
  AnimatorController c;
  auto addState = [&](const std::string& name) {
    // Several rules may share a state or name the fallback; its clip is copied once.
    if (c.FindState(name)) return;
    auto it = clips.find(name);
    if (it == clips.end()) throw AssetError("animation \"" + name + "\" is missing from the clips");
    c.AddState(name, it->second);
  };
  addState(fallbackState);
  c.defaultState = fallbackState;
  for (const PrecedenceRule& r : rules) {
    addState(r.state);
    c.AddBool(r.parameter, false);
    c.AddTransition(AnimatorController::kAnyState, r.state, {{r.parameter, true}});
  }
  // Must stay last: without conditions it always holds, so a transition after it would never be
  // reached.
  c.AddTransition(AnimatorController::kAnyState, fallbackState, {});
  return c;
}

}  // namespace engine
