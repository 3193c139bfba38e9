/*
 * Keeps one tab selected and repaints the others around it. Hover, exit and selection first return
 * the unselected tabs to the idle sprite through ResetTabs; hover and selection then paint the one
 * button concerned. Start falls back on the first subscribed button, so that needs subscriptions
 * made before it runs.
 */
#include "menu/TabGroup.h"

#include "menu/TabButton.h"

namespace MenuAsset {

void TabGroup::Subscribe(TabButton* button) {
  if (!tabButtons) tabButtons.emplace();
  tabButtons->push_back(button);
}

void TabGroup::OnTabEnter(TabButton* button) {
  ResetTabs();
  if (!selectedTab || button != selectedTab.get()) button->SetBackgroundSprite(tabHover);
}

void TabGroup::OnTabExit(TabButton*) { ResetTabs(); }

void TabGroup::OnTabSelected(TabButton* button) {
  if (selectedTab) selectedTab->Deselect();
  selectedTab = button;
  button->Select();
  // selectedTab is already the new button, so this reset skips it and turns the previous one idle.
  ResetTabs();
  button->SetBackgroundSprite(tabActive);
}

void TabGroup::ResetTabs() {
  if (!tabButtons) return;
  for (auto& button : *tabButtons) {
    if (!button) continue;
    if (selectedTab && button == selectedTab) continue;
    button->SetBackgroundSprite(tabIdle);
  }
}

void TabGroup::Start() {
  if (!initialActiveTab && tabButtons && !tabButtons->empty()) initialActiveTab = tabButtons->front();
  selectedTab = initialActiveTab;
  if (initialActiveTab) OnTabSelected(initialActiveTab.get());
}

void TabGroup::VisitRefs(engine::RefVisitor& v) {
  v(initialActiveTab);
  v(selectedTab);
  if (tabButtons) v(*tabButtons);
}

}  // namespace MenuAsset
