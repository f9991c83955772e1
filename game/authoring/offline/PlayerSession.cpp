#include "game/authoring/offline/PlayerSession.h"

#include <fmt/format.h>

#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/SdkSettings.h"
#include "game/authoring/offline/AutoPlayer.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/StartScenes.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Daily7_Item.h"
#include "game/screens/QZ_Home.h"
#include "game/screens/QZ_Popup_Bundle.h"
#include "game/screens/QZ_Popup_Continue.h"
#include "game/screens/QZ_Popup_Daily7.h"
#include "game/screens/QZ_Popup_Defeat.h"
#include "game/screens/QZ_Popup_NewFeature.h"
#include "game/screens/QZ_Popup_SpecialLevel.h"
#include "game/screens/QZ_Popup_Victory.h"
#include "game/screens/QZ_QuestManager.h"
#include "game/screens/QZ_Quest_Item.h"
#include "game/screens/QZ_RewardRoadmap.h"
#include "game/screens/QZ_SceneManager.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/screens/QZ_ShopManager.h"
#include "game/services/ConnectionChecker.h"

namespace kelvorn {
namespace {

// How a level of the round is meant to end.
enum class Plan { Win, LoseThenContinue, LoseAndGiveUp };

const char* PlanName(Plan p) {
    switch (p) {
        case Plan::Win: return "win";
        case Plan::LoseThenContinue: return "lose, continue";
        case Plan::LoseAndGiveUp: return "lose, give up";
    }
    return "";
}

constexpr int kTries = 3;

// Enough for any slide, pan or fly-in the screens run between two taps.
constexpr float kSettleSeconds = 5.0f;

class Session {
public:
    explicit Session(const PlayerSessionOptions& o) : options_(o) {}

    PlayerSessionResult Run() {
        ke::SdkSettings sdk;
        // An interstitial between two levels would need its own taps; this
        // session is about what the player's own taps store.
        sdk.ads = ke::AdFill::NoFill;
        ke::SdkSettings::Install(sdk);
        {
            ke::Engine engine;
            ke::Application::SetReachabilityOverride(ke::NetworkReachability::ReachableViaLocalAreaNetwork);
            clock_ = &engine.UseManualClock(options_.startUtc);
            if (ConnectionChecker* watcher = ConnectionChecker::instance.Get()) watcher->CheckConnectionPeriodically();
            StartGame();
            Seconds(0.3f);
            for (int round = 0; round < options_.rounds && result_.stuck.empty(); ++round) Round(round);
            ke::Application::SetReachabilityOverride(std::nullopt);
        }
        ke::SdkSettings::Install({});
        return result_;
    }

private:
    void Mark(const std::string& text) {
        if (options_.mark) options_.mark(text);
    }
    void Seconds(float s) {
        for (float t = 0; t < s; t += options_.step) ke::Engine::Current().Step(options_.step);
    }
    QZ_Commons* Hub() const { return QZ_Commons::instance.Get(); }
    static bool Showing(ke::Component* c) { return c && c->gameObject()->activeSelf(); }
    bool LevelLoaded() const {
        QZ_SceneManager* m = QZ_SceneManager::instance.Get();
        return m && !m->loadedScenes.empty();
    }
    bool AtHome() const { return Hub() && Hub()->onHome && !LevelLoaded(); }
    // What shows instead, for the report of a stuck session.
    std::string Where() const {
        std::string out = Hub() && Hub()->onHome ? "home view" : "play view";
        if (QZ_SceneManager* m = QZ_SceneManager::instance.Get())
            for (const std::string& s : m->loadedScenes) out += ", scene " + s;
        QZ_Commons* hub = Hub();
        if (hub) {
            if (Showing(hub->popupVictory.Get())) out += ", victory";
            if (Showing(hub->popupDefeat.Get())) out += ", defeat";
            if (Showing(hub->popupContinue.Get())) out += ", continue";
        }
        return out;
    }

    void Round(int round) {
        Mark(fmt::format("round {}", round + 1));
        clock_->Advance(ke::TimeSpan::FromHours(kRoundHours));
        // A first launch starts level one by itself: play it out first.
        if (LevelLoaded()) Finish(Plan::Win);
        if (!ReachHome()) return;
        DismissAnnouncements();
        ClaimDaily();
        BuyInShop();
        ClaimQuests();
        for (Plan plan : {Plan::Win, Plan::LoseThenContinue, Plan::LoseAndGiveUp}) {
            if (!result_.stuck.empty()) return;
            PlayFromHome(plan);
        }
        ++result_.rounds;
    }

    bool ReachHome() {
        for (float t = 0; t < kSettleSeconds && !AtHome(); t += 0.1f) Seconds(0.1f);
        if (!AtHome() && result_.stuck.empty()) result_.stuck = "the home screen never came back (" + Where() + ")";
        return AtHome();
    }

    void ClaimDaily() {
        QZ_Popup_Daily7* daily = Hub()->popupDaily7.Get();
        if (!daily) return;
        Mark("daily reward");
        daily->Show();
        Seconds(0.5f);
        for (const ke::Ref<QZ_Daily7_Item>& card : daily->_list) {
            QZ_Daily7_Item* item = card.Get();
            if (item && item->_glow && item->_glow->activeSelf()) {
                item->Click_Action();
                ++result_.dailyClaims;
            }
        }
        daily->Hide();
        Seconds(0.5f);
    }

    // The shop opened from the home screen and a coin pack bought with money
    // (the store stand-in grants it half a second after the tap).
    void BuyInShop() {
        QZ_ShopManager* shop = Hub()->_shop.Get();
        if (!shop) return;
        Hub()->Click_Shop();
        Seconds(0.5f);
        for (const ke::Ref<QZ_ShopItem>& ref : shop->coinItems) {
            QZ_ShopItem* card = ref.Get();
            if (!card || !card->dataSet || card->dataSet->_cost._type != RESOURCE_TYPE::MONEY) continue;
            Mark("shop purchase");
            card->Click_Action();
            Seconds(1.0f);
            ++result_.purchases;
            break;
        }
        shop->Hide();
        Seconds(0.5f);
    }

    // The quest board opened from the home screen, every quest whose claim
    // button shows claimed, closed again.
    void ClaimQuests() {
        QZ_QuestManager* quests = QZ_QuestManager::instance.Get();
        if (!quests) return;
        Hub()->Click_Quests();
        Seconds(0.5f);
        std::vector<ke::Ref<QZ_Quest_Item>> items = quests->_questsItems;
        items.push_back(quests->_questSpecial);
        for (const ke::Ref<QZ_Quest_Item>& ref : items) {
            QZ_Quest_Item* item = ref.Get();
            if (!item || !item->_btn_Claim || !item->_btn_Claim->activeInHierarchy()) continue;
            Mark("quest claimed");
            item->Click_Claim();
            ++result_.questClaims;
            Seconds(0.3f);
        }
        quests->Hide();
        Seconds(0.5f);
    }

    void PlayFromHome(Plan plan) {
        DismissAnnouncements();
        Mark(fmt::format("level {}: {}", QZ_StatsData::_LevelOn(), PlanName(plan)));
        if (QZ_Home* home = Hub()->_menu_Home.Get()) home->Click_Play();
        Seconds(1.2f);
        if (!LevelLoaded()) {
            // No energy left, or a popup in the way: the round goes on without it.
            Mark("no level started");
            return;
        }
        Finish(plan);
        ReachHome();
    }

    // What opens by itself over a level is closed as a player would close it.
    void DismissAnnouncements() {
        if (QZ_Popup_NewFeature* f = Hub()->popupNewFeature.Get(); f && f->IsOpen()) {
            f->Click_Hide();
            Seconds(0.5f);
        }
        if (QZ_Popup_SpecialLevel* offer = Hub()->popupSpecialLevel.Get(); Showing(offer)) {
            offer->Hide();
            Seconds(0.2f);
        }
        // The roadmap opens by itself when a milestone is reached.
        if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get()) {
            if (ke::GameObject* screen = roadmap->_parent.Get(); screen && screen->activeSelf()) {
                Mark("roadmap closed");
                roadmap->Hide();
                Seconds(0.3f);
            }
        }
        // An offer the home screen opens by itself (the starter pack from level three).
        if (QZ_Popup_Bundle* bundle = Hub()->popupSaveBundle.Get(); Showing(bundle)) {
            bundle->Hide();
            Seconds(0.5f);
        }
    }

    // Plays the loaded level to its end by the plan and taps through the end screens.
    void Finish(Plan plan) {
        bool lose = plan != Plan::Win;
        int attempt = 0;
        for (int turn = 0; turn < 12; ++turn) {
            DismissAnnouncements();
            QZ_Commons* hub = Hub();
            QZ_GameManager* gm = QZ_GameManager::instance.Get();
            if (Showing(hub->popupVictory.Get())) {
                ++result_.won;
                hub->popupVictory->Click_Continue();
                Seconds(kSettleSeconds);
                return;
            }
            if (Showing(hub->popupDefeat.Get())) {
                ++result_.lost;
                hub->popupDefeat->Click_Close();
                Seconds(1.0f);
                return;
            }
            if (Showing(hub->popupContinue.Get())) {
                QZ_Popup_Continue* c = hub->popupContinue.Get();
                if (plan == Plan::LoseThenContinue && QZ_StatsData::_Coins() >= QZ_Popup_Continue::COINS_REQUIRED) {
                    Mark("continue bought");
                    c->Click_Coins();
                    ++result_.continuesBought;
                    plan = Plan::Win;
                } else {
                    c->Click_GiveUp();
                }
                Seconds(0.8f);
                continue;
            }
            if (!gm || !LevelLoaded()) return;
            if (lose) {
                // The row filling up ends a level so; the automatic player never lets it.
                gm->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
                lose = false;
            } else if (!gm->isGameOver) {
                AutoPlayOptions style;
                style.startDelaySteps = kAttempts[attempt % std::size(kAttempts)].startDelaySteps;
                style.pauseSteps = kAttempts[attempt % std::size(kAttempts)].pauseSteps;
                AutoPlayResult r = PlayLoadedLevel(style);
                if (!r.won && !gm->isGameOver) {
                    // Stuck, as a player can be: start the level again, and
                    // after a few tries leave it.
                    lastPlay_ = r.reason;
                    if (++attempt < kTries) {
                        Mark("restart");
                        hub->Restart();
                        Seconds(1.5f);
                    } else {
                        Mark("left");
                        hub->Click_LeaveGame();
                        Seconds(1.0f);
                        return;
                    }
                    continue;
                }
            }
            Seconds(1.0f);
        }
        result_.stuck = "a level never reached its end screens (" + Where() + "; the automatic player: " + lastPlay_ + ")";
    }

    PlayerSessionOptions options_;
    PlayerSessionResult result_;
    ke::ManualWallClock* clock_ = nullptr;
    std::string lastPlay_;
};

}  // namespace

PlayerSessionResult PlayScriptedSession(const PlayerSessionOptions& options) { return Session(options).Run(); }

}  // namespace kelvorn
