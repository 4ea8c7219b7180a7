/*
 * Builds the menu's object tree: the missions panel, the tab bar on its own canvas, and a button
 * for going back to the top. The handles and callbacks it sets are those that `StageMenuPanel`
 * works through, so names and child order here are part of what that class relies on.
 */
#include "game/home/scroll/top_tip_helper.h"
#include "game/home/stage_menu_panel.h"

namespace game {
namespace {

// Five places from -2 to 2 put the tabs at -432, -216, 0, 216 and 432.
constexpr float kTabPitch = 216;

/// A toggle in the bar, from -2 at the left to 2. Its picture is the plate of the chosen tab.
kit::Widget<Toggle> AddTab(Object& tabs, std::string name, int place) {
  auto plate = kit::Picture(tabs, "").Named(std::move(name)).At(place * kTabPitch, 0);
  // Has to be the plate's first child, since `StageMenuPanel::Mark` takes child 0 as the icon. Red
  // dots are added later and come after it.
  kit::Picture(plate, "").Named("Icon").At(0, 0);
  return kit::Toggleable(plate, tabs.Get<ToggleGroup>());
}

Handle<Object> AddRedDot(kit::Node tab) { return kit::RedDot(tab).At(44, 40).Hidden(); }

void BuildTabBar(StageMenuPanel& menu, kit::Node canvas) {
  auto tabs = kit::Panel(canvas, {.fill = kit::kBar}).Named("Tabs").BottomStrip(kTabBarHeight);
  // `AddTab` looks the group up on this object, so it must exist before the first tab.
  tabs.Solid().Add<ToggleGroup>();
  kit::Panel(tabs, {.fill = kit::kHairline}).TopStrip(2);

  auto home = AddTab(tabs, "HomeTab", -2);
  // Home starts chosen without a call to `OnHomeTab`, which would count a change of tab and ask
  // for the home page during building.
  home->SetOnWithoutNotify(true);
  menu.hometab = home.OnChange(menu, &StageMenuPanel::OnHomeTab);
  menu.pkTab = AddTab(tabs, "PKTab", -1).OnChange(menu, &StageMenuPanel::OnPKTab);
  menu.Storetab = AddTab(tabs, "StoreTab", 0)
                      .OnChange(menu, &StageMenuPanel::OnStoreTab)
                      .OnClick(menu, &StageMenuPanel::StoretabRedenabled);
  menu.musicListTab = AddTab(tabs, "MissionsTab", 1).OnChange(menu, &StageMenuPanel::OnMissionsTab);
  menu.Settingtab = AddTab(tabs, "SettingsTab", 2).OnChange(menu, &StageMenuPanel::OnSettingsTab);

  menu.musicListRed = AddRedDot(menu.hometab);
  menu.pkRed = AddRedDot(menu.pkTab);
  menu.StoretabRed = AddRedDot(menu.Storetab);
  menu.settingDot = AddRedDot(menu.Settingtab);
}

void BuildStageMenuPanel(Object& root) {
  auto& menu = root.Add<StageMenuPanel>();
  kit::Screen(root).Hidden();
  Instantiate("MissionsPanel", &root);

  auto canvas = kit::Screen(kit::Group(root, "TabCanvas"), kit::order::kBar);
  menu.tabCanvas = canvas;
  BuildTabBar(menu, canvas);

  auto toTop = kit::PrimaryButton(canvas).WithIcon(kit::icon::kArrowUp).Named("ToTop").Size(104);
  toTop.At(kit::kBottom, 0, kTabBarHeight + kit::kGap);
  toTop.OnClick(toTop.Add<TopTipHelper>(), &TopTipHelper::OnClick);
}

const RegisteredTemplate kMenu("pfb_StageMenuPanelRoot", BuildStageMenuPanel);

}  // namespace
}  // namespace game
