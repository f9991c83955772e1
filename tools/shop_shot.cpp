// Renders the shop offscreen to a PNG, to judge its look: the hub's shop
// opened over the play area, scrolled to a section, with the balances given
// and, when asked, the tap of one card a moment before the frame.
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/ScrollRect.h"
#include "game/art/GameContent.h"
#include "game/authoring/offline/ToolArgs.h"
#include "game/core/QZ_StatsData.h"
#include "game/scenes/GameHost.h"
#include "game/scenes/Hub.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_ShopItem.h"
#include "game/screens/QZ_ShopManager.h"

// Drives the real hub for a handful of fixed 1/60 second steps and saves the frame it ends on.
// Arguments are parsed first; then an in-memory preference store is installed, and the engine,
// host and hub are built on top of it. The balances are set before the first step. The shop is
// opened only after that step, and one more step passes before it is scrolled or tapped. The
// status is 1 when no shop manager exists or the frame can't be saved.
int main(int argc, char** argv) {
    std::string out;
    float scroll = 1.0f, after = 0.5f;
    int coins = 250, gems = 10, tapDaily = 0;
    kelvorn::ToolArgs args("shop_shot",
                           "shop_shot OUT.png [--scroll F] [--coins N] [--gems N] [--tap-daily K] [--after S]\n"
                           "  --scroll F      the list's position, 1 the top (default) to 0 the bottom\n"
                           "  --coins, --gems the balances (default 250 and 10)\n"
                           "  --tap-daily K   the K-th daily card (from 1) is tapped once the shop is open\n"
                           "  --after S       simulated seconds between opening and the frame (default 0.5)");
    args.Word("OUT.png", out).Option("--scroll", scroll).Option("--coins", coins).Option("--gems", gems).Option("--tap-daily", tapDaily).Option("--after", after);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    ke::PrefStore store;
    store.OpenInMemory();
    ke::Prefs::Install(&store);
    int rc = 0;
    {
        ke::Engine engine;
        engine.UseManualClock();
        kelvorn::BuildGameHost();
        kelvorn::BuildHub();
        kelvorn::QZ_StatsData::_Coins(coins);
        kelvorn::QZ_StatsData::_Gems(gems);
        const float step = 1.0f / 60.0f;
        engine.Step(step);
        kelvorn::QZ_ShopManager* shop = kelvorn::QZ_ShopManager::instance.Get();
        if (!shop) return 1;
        shop->Show();
        engine.Step(step);
        if (auto* list = shop->transform()->Find("List"))
            if (auto* sr = list->gameObject()->GetComponent<ke::ScrollRect>()) sr->SetVerticalNormalizedPosition(scroll);
        // K counts from 1, so K = 1 taps dailyItems[0]. The default 0, a negative K or one past
        // the last card taps nothing, and the shot is still taken.
        if (tapDaily > 0 && tapDaily <= static_cast<int>(shop->dailyItems.size()))
            if (kelvorn::QZ_ShopItem* card = shop->dailyItems[static_cast<size_t>(tapDaily - 1)].Get()) card->Click_Action();
        // The added half rounds to the nearest frame, where a plain cast could lose one to float
        // error: 0.5 s gives 30 steps. Zero or a negative time gives none.
        for (int i = 0, n = static_cast<int>(after / step + 0.5f); i < n; ++i) engine.Step(step);
        if (!ke::SaveOffscreenFrame(out)) rc = 1;
        else std::printf("%s saved\n", out.c_str());
    }
    // The engine's block has closed by now, so its teardown still had the store; the store is
    // uninstalled before it goes out of scope itself.
    ke::Prefs::Install(nullptr);
    return rc;
}
