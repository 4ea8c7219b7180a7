/*
 * Lets a developer try ads, the timing of the reminder, overlay buttons and the placing of gifts
 * by hand. The components share no state and do not call each other.
 */
#include "game/tools/debug/test_buttons.h"

#include "game/ads/ads_manager.h"
#include "game/services/push_event_button.h"
#include "platform/services.h"

namespace game {

void AdsButtonTest::ShowIns() const { manager->ShowIntersitialAd(inputField->GetText()); }

void AdsButtonTest::ShowReward() const {
  manager->ShowRewardAd(inputField->GetText(), PushEventButton::AdButton::NONE, "");
}

void Temp4NotificationTest::Send() const {
  const DateTime now = DateTime::Now();
  const DateTime evening = now.Date().AddHours(18.5);
  // At 17:00 the target is 18:30 today, 1:30:00 away; at 19:00 it is 18:30 tomorrow, 23:30:00
  // away. The wait stays under a day, so hours, minutes and seconds hold all of it.
  const DateTime target = now > evening ? evening.AddDays(1) : evening;
  const TimeSpan left = target - now;
  Log::Info("[LNPush]Now TimeOf Day：{}", now.ToString());
  Log::Info("[LNPush]Target TimeOfDay:{}", evening.ToString());
  Log::Info("[LNPush]Delay PushTime:{:02}:{:02}:{:02}", left.Hours(), left.Minutes(),
            left.Seconds());
  Log::Info("[LNPush]push Welcome Back:  {}", target.ToString());
}

void Temp4NotificationTest::Stop() const {
  constexpr int kEveningReminderID = 3;
  platform::Services::Current().notifications->Cancel(kEveningReminderID);
}

void tec::Update() {
  Overlay::Button({{150, 150}, {600, 425}}, "创建快捷方式");
  if (Overlay::Button({{0, 0}, {450, 275}}, "test")) Texts->SetText("A desktop has no method te");
}

void ShowLiwu::test() const {
  constexpr int kSlotsPerGift = 5;
  constexpr float kAside = 2.5f;
  // Counted before the loop, because each gift becomes a child of toshow too. With 12 slots, gifts
  // go beside slots 0, 5 and 10, or beside fewer if only one gift is left.
  const int slots = toshow->ChildCount();
  for (int slot = 0; slot < slots && liwu->ChildCount() > 1; slot += kSlotsPerGift) {
    Object& gift = *liwu->Child(Random::Range(0, liwu->ChildCount() - 1));
    const float side = Random::Range(0, 2) == 0 ? -1 : 1;
    gift.SetParent(toshow.Get());
    gift.SetPosition(toshow->Child(slot)->Position() + Vec3(side * kAside, 0, 0));
  }
}

}  // namespace game
