/*
 * Collects a star rating and acts on it at submit. Awake wires the buttons, and every pick,
 * including the preset one on opening, goes through Click_Star, which redraws the row and stores
 * the count in starIndex. Click_Submit reads that count to log the event and to choose between the
 * store page and a thank-you toast, then reports to the rate-us manager and closes the popup.
 */
#include "game/screens/Popup_Feedback.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/PopupSlide.h"
#include "engine/ui/UIImage.h"
#include "game/core/InfoMaster.h"
#include "game/core/QZ_ToastManager.h"
#include "game/screens/PopupParts.h"
#include "game/screens/QZ_RateUsManager.h"
#include "game/services/AnalyticsManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(Popup_Feedback);

void Popup_Feedback::Reflect(ke::TypeBuilder<Popup_Feedback>& t) {
    t.Field("animationTime", &Popup_Feedback::animationTime)
        .Field("buttons", &Popup_Feedback::buttons)
        .Field("activeStar", &Popup_Feedback::activeStar)
        .Field("backStar", &Popup_Feedback::backStar)
        .Field("starIndex", &Popup_Feedback::starIndex)
        .Method("Show", &Popup_Feedback::Show)
        .Method("Hide", &Popup_Feedback::Hide)
        .Method("Click_Star", &Popup_Feedback::Click_Star)
        .Method("Click_Submit", &Popup_Feedback::Click_Submit)
        .Method("Click_Info", &Popup_Feedback::Click_Info);
}

namespace {
void Toast(const char* text, TOAST_COLOR color) {
    if (QZ_ToastManager* toasts = QZ_ToastManager::instance.Get()) toasts->ShowToast(text, color);
}

// Indexed by rating minus one, so the entries must stay in ascending star order.
constexpr EVENT_NAME kRatingEvents[Popup_Feedback::kStars] = {EVENT_NAME::FEEDBACK_1, EVENT_NAME::FEEDBACK_2,
                                                              EVENT_NAME::FEEDBACK_3, EVENT_NAME::FEEDBACK_4,
                                                              EVENT_NAME::FEEDBACK_5};

// The store page of the platform the game runs on; none off the phones.
const std::string* StorePage(const InfoMaster& info) {
    switch (ke::Application::Platform()) {
        case ke::RuntimePlatform::IPhonePlayer: return &info.appIOSUrl;
        case ke::RuntimePlatform::Android: return &info.appAndroidUrl;
        default: return nullptr;
    }
}
}  // namespace

void Popup_Feedback::Awake() {
    // Buttons already assigned are kept. Otherwise a star missing from the template still adds an
    // empty entry, so that the positions of the later stars keep matching their ratings.
    if (buttons.empty())
        for (int i = 1; i <= kStars; ++i) buttons.emplace_back(popup::Part<ke::Button>(this, fmt::format("Card/Stars/Star{}", i)));
    if (!activeStar) activeStar = ke::DefaultSprites().Get("star_gold");
    if (!backStar) backStar = ke::DefaultSprites().Get("star_back");
    ke::Ref<Popup_Feedback> self(this);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (ke::Button* b = buttons[i].Get())
            b->onClick.AddListener([self, stars = static_cast<int>(i) + 1] {
                if (Popup_Feedback* p = self.Get()) p->Click_Star(stars);
            });
    popup::OnTap(this, "Card/Submit", &Popup_Feedback::Click_Submit);
    popup::OnTap(this, "Card/Info", &Popup_Feedback::Click_Info);
    popup::OnTap(this, "Card/Close", &Popup_Feedback::Hide);
}

// Every opening starts from five stars, whatever was picked the last time.
void Popup_Feedback::Show() {
    ke::Ref<Popup_Feedback> self(this);
    // The preset goes through Click_Star so that the images and starIndex agree; the Ref check
    // covers a popup destroyed before the callback runs.
    slide_ = ke::PopupSlide::Show(transform(), animationTime, [self] {
        if (Popup_Feedback* p = self.Get()) p->Click_Star(kStars);
    });
}

void Popup_Feedback::Hide() {
    popup::Tap();
    slide_ = ke::PopupSlide::Hide(transform(), animationTime);
}

// The argument is a count of stars, not a position: 3 lights entries 0, 1 and 2 and gives the rest
// the back sprite. Buttons without an image are skipped.
void Popup_Feedback::Click_Star(int index) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        ke::Button* b = buttons[i].Get();
        ke::UIImage* image = b ? b->gameObject()->GetComponent<ke::UIImage>() : nullptr;
        if (image) image->sprite = static_cast<int>(i) < index ? activeStar : backStar;
    }
    starIndex = index;
    popup::Tap();
}

void Popup_Feedback::Click_Submit() {
    const int stars = starIndex;
    // starIndex is 0 until a star is set, which would index before the table, so only 1 to 5 are
    // logged.
    if (stars >= 1 && stars <= kStars)
        if (AnalyticsManager* analytics = AnalyticsManager::instance.Get()) analytics->LogEvent(kRatingEvents[stars - 1]);
    // Ratings of 4 and 5 look for a store page. Without an InfoMaster or off the phones there is
    // none, and the rating is only written to the log.
    if (stars > 3) {
        const InfoMaster* info = InfoMaster::instance.Get();
        const std::string* page = info ? StorePage(*info) : nullptr;
        if (page)
            ke::Application::OpenURL(*page);
        else
            ke::Log::Info("A {}-star rating: no store page to open on {}", stars, ke::ToString(ke::Application::Platform()));
    } else {
        Toast("Thank you for your feedback", TOAST_COLOR::YELLOW);
    }
    // Reached from both branches, so a low rating counts as rated just like a high one.
    if (QZ_RateUsManager* rateUs = QZ_RateUsManager::instance.Get()) rateUs->OnRated();
    Hide();
    popup::Tap();
}

void Popup_Feedback::Click_Info() {
    Toast("Submit may take you to store, for review", TOAST_COLOR::GREY);
    popup::Tap();
}

}  // namespace kelvorn
