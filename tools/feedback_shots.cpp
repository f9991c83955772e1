// Renders the feedback layer offscreen to PNG files, to judge its look: two
// toasts, the message box, the busy overlay and every toast colour, each over
// a simple coloured backdrop.
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/art/GameContent.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "game/authoring/offline/ToolArgs.h"
#include "game/core/QZ_DataManager.h"
#include "game/scenes/FeedbackUI.h"

namespace {

using namespace ke;

// Adds one image under parent, placed by its centre in canvas units. With a null sprite it is a
// plain rectangle of the given colour.
void Img(Transform* parent, Vec2 centre, Vec2 size, const char* sprite, Color c, bool sliced = true) {
    RectTransform* rt = GameObject::CreateUI("Deco", parent)->transform()->AsRect();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    UIImage* img = rt->gameObject()->AddComponent<UIImage>();
    if (sprite) img->sprite = DefaultSprites().Get(sprite);
    // Slicing needs a sprite to cut up, so an image without one is Simple whatever the caller
    // passes.
    img->type = sliced && sprite ? ImageType::Sliced : ImageType::Simple;
    img->color = c;
}

// A bright backdrop with a few tiles, standing in for the board behind.
void Backdrop() {
    GameObject* root = GameObject::CreateUI("Backdrop");
    root->AddComponent<Canvas>()->sortingOrder = 0;
    Transform* c = root->transform();
    Img(c, {0, 0}, {1080, 1920}, nullptr, Color::FromBytes(76, 132, 220));
    // Drawn unsliced, so the glow scales as a whole. At 1500 wide it runs 210 units past each side
    // of the 1080 backdrop.
    Img(c, {0, 260}, {1500, 1500}, "glow", Color(1, 1, 1, 0.35f), false);
    const Color tiles[] = {Color::FromBytes(255, 96, 124), Color::FromBytes(255, 204, 72),
                           Color::FromBytes(92, 222, 146), Color::FromBytes(160, 110, 250)};
    // Tile centres lie 220 apart, from -330 to 330 across and from 260 down to -400; at 190 wide
    // they leave gaps of 30. The colour index (row + col) % 4 repeats along diagonals, so
    // neighbours in a row or column differ.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            Img(c, {-330.0f + 220 * col, 260.0f - 220 * row}, {190, 190}, "rounded_rect_32",
                tiles[(row + col) % 4].WithAlpha(0.85f));
}

// One picture's whole world: an engine, an offscreen device, the backdrop and the feedback canvas.
// Check ok() before staging or saving, because ui() and Save use these parts without testing them.
class Shot {
public:
    Shot() : device_(CreateOffscreenDevice()) {
        // Without a device there is no text renderer either; ok() then reports false and Take
        // gives up on the picture.
        if (device_) text_ = std::make_unique<TextRenderer>(*device_);
        // The screen takes the design size before the canvases are built, so they are laid out for
        // it from the start.
        Application::SetScreenSize({Application::kDesignWidth, Application::kDesignHeight});
        Backdrop();
        ui_ = kelvorn::BuildFeedbackCanvas(10);
    }
    bool ok() const { return device_ && ui_.message && ui_.loading && ui_.toasts; }
    kelvorn::FeedbackUI& ui() { return ui_; }
    // Advances the animations at a fixed 60 steps a second without drawing: 0.6 seconds makes 36
    // steps, 0.1 makes 6.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine_.Step(1.0f / 60);
    }
    // Draws the current state once and writes it out. The path is printed only after the file was
    // saved.
    bool Save(const std::filesystem::path& file) {
        RenderContext ctx{*device_, *text_, DefaultSprites()};
        RenderFrame(ctx);
        if (!device_->SaveScreenshot(file.string())) return false;
        fmt::print("{}\n", file.string());
        return true;
    }

private:
    // Member order matters. The engine is constructed first, so it exists when the constructor
    // body creates objects, and is destroyed last. The text renderer refers to the device, so it
    // is declared after it and goes before it.
    Engine engine_;
    std::unique_ptr<RenderDevice> device_;
    std::unique_ptr<TextRenderer> text_;
    kelvorn::FeedbackUI ui_;
};

// Builds a new Shot for each picture, so toasts or popups from one do not show up in the next. The
// stage callback runs only when every part of the UI exists, so it may use them unchecked.
bool Take(const std::filesystem::path& file, const std::function<void(Shot&)>& stage) {
    Shot shot;
    if (!shot.ok()) return false;
    stage(shot);
    return shot.Save(file);
}

}  // namespace

int main(int argc, char** argv) {
    using kelvorn::TOAST_COLOR;
    std::string folder = ".";
    kelvorn::ToolArgs args("feedback_shots",
                           "feedback_shots [OUT_DIR]\n"
                           "  writes toasts.png, message.png, loading.png and toast_colours.png into OUT_DIR\n"
                           "  (the working directory by default)");
    args.Word("OUT_DIR", folder, false);
    if (auto rc = args.Parse(argc, argv)) return *rc;
    kelvorn::RegisterGameContent();
    const std::filesystem::path dir = folder;
    std::filesystem::create_directories(dir);
    bool ok = true;
    // With &= the right side is always evaluated, so a failed picture turns the exit status to 1
    // but the remaining ones are still attempted.
    ok &= Take(dir / "toasts.png", [](Shot& s) {
        s.ui().toasts->ShowToast("Not enough coins!", TOAST_COLOR::RED);
        s.ui().toasts->ShowToast("Quest complete!", TOAST_COLOR::QUEST);
        s.Run(0.6f);
    });
    ok &= Take(dir / "message.png", [](Shot& s) {
        s.ui().message->ShowMessage("TASK: Challenge", "Free the Santa & Unlock Exclusive Purchase!", "OK",
                                    kelvorn::MESSAGE_ACTIONS::ROADMAP);
        s.Run(0.6f);
    });
    ok &= Take(dir / "loading.png", [](Shot& s) {
        s.ui().loading->Show("Ad Break");
        s.Run(0.1f);
    });
    ok &= Take(dir / "toast_colours.png", [](Shot& s) {
        const std::pair<TOAST_COLOR, const char*> all[] = {
            {TOAST_COLOR::RED, "Not enough coins!"},        {TOAST_COLOR::GREEN, "Purchase successful!"},
            {TOAST_COLOR::GREY, "No internet connection"}, {TOAST_COLOR::YELLOW, "+50 Coins"},
            {TOAST_COLOR::BLACK, "Ad not available"},       {TOAST_COLOR::QUEST, "Quest complete!"}};
        Transform* layer = s.ui().toasts->transform();
        for (const auto& [colour, msg] : all) {
            s.ui().toasts->ShowToast(msg, colour);
            // Fan them out; normally they share one place.
            Transform* parent = colour == TOAST_COLOR::QUEST ? s.ui().toasts->_questParent.Get() : layer;
            // Takes the toast just shown to be the last child of its parent, so this has to run
            // directly after ShowToast and before anything else is added there.
            RectTransform* t = parent->GetChild(parent->childCount() - 1)->AsRect();
            int i = static_cast<int>(colour);
            // The enum value picks the row: 0 lies at 760, 1 at 540, each further one 220 lower.
            // The quest toast hangs under another parent and gets 1040 added to its row.
            t->SetAnchoredPosition({0, 760.0f - 220 * i + (colour == TOAST_COLOR::QUEST ? 1040 : 0)});
        }
        s.Run(0.6f);
    });
    return ok ? 0 : 1;
}
