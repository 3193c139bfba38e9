/*
 * Loads the main scene's interface pictures from the content folder into one InterfaceArt, which
 * the window builders then read.
 */
#include "content/mainscene/InterfaceArt.h"

// Every picture is loaded here in one pass, so a missing file shows up at loading and not when a
// window first opens.
InterfaceArt InterfaceArt::Load(const std::string& contentDir) {
  // Takes the bare file name: "tray_tab" becomes contentDir + "/art/ui/tray_tab.svg".
  auto ui = [&](const std::string& name) { return engine::Sprite::Load(contentDir + "/art/ui/" + name + ".svg"); };
  InterfaceArt a;
  a.panelPopUp = ui("panel_popup");
  a.panelBox = ui("panel_box");
  a.panelTray = ui("panel_tray");
  a.panelId = ui("panel_id");
  a.panelTutorial = ui("panel_tutorial");
  a.trayTab = ui("tray_tab");
  a.button = ui("button");
  a.buttonPressed = ui("button_pressed");
  a.buttonDisabled = ui("button_disabled");
  a.buttonGreen = ui("button_green");
  a.buttonBlue = ui("button_blue");
  a.buttonRose = ui("button_rose");
  a.barTrack = ui("bar_track");
  a.barFood = ui("bar_fill_food");
  a.barFun = ui("bar_fill_fun");
  a.iconHome = ui("icon_home");
  a.iconDiscover = ui("icon_discover");
  a.iconStorage = ui("icon_storage");
  a.iconIdCard = ui("icon_idcard");
  a.iconSettings = ui("icon_settings");
  a.iconClose = ui("icon_close");
  a.iconTray = ui("icon_tray");
  a.iconHelp = ui("icon_help");
  a.iconFood = ui("icon_food");
  a.iconYarn = ui("icon_yarn");
  a.iconHeart = ui("icon_heart");
  a.iconStar = ui("icon_star");
  a.iconRehome = ui("icon_rehome");
  // Lies in art/menu, outside the folder the helper above reads, so its path is spelled out.
  a.focusFrame = engine::Sprite::Load(contentDir + "/art/menu/focus_frame.svg");
  a.buttonFaces = LoadButtonFaces(contentDir);
  return a;
}
