/*
 * Builds a notice window entirely in code and ties its life to its button. Show creates a canvas,
 * puts this component on the canvas object, and nests a shade, the window, three labels and the
 * button below it. Each call makes a separate canvas, and the component keeps references to the
 * labels and the button. A click on the button leads to Close, which destroys the canvas object
 * and everything under it.
 */
#include "ui/Widgets/NoticeWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"

namespace Game::UI {
namespace {

using Pointer = UiElements::Pointer;
using Wrap = UiElements::Wrap;

using namespace Game::UI::Pivots;
constexpr Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.65f};
constexpr Engine::Color Gold = Engine::Color::FromRgb(0xFFE08A);
constexpr Engine::Color Pale = Engine::Color::FromRgb(0xD8DEE9);

} // namespace

NoticeWindow& NoticeWindow::Show(const std::string& title, const std::string& message,
                                 const std::string& detail, const std::string& buttonText) {
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create(ObjectName, SortingOrder);
    // Sizes and offsets below are in units of this portrait layout: the 960-wide window leaves 60
    // on either side of 1080.
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.gameObject().DontDestroyOnLoad();
    auto& notice = canvas.gameObject().AddComponent<NoticeWindow>();

    Engine::GameObject& shade = UiElements::Stretched("Shade", canvas.transform());
    // The shade takes pointer input but has no click listener, so a tap beside the window is
    // absorbed without closing it.
    UiElements::Image(shade, "", Pointer::Takes, Dim);
    Engine::GameObject& window =
        UiElements::Rect("Window", shade.transform(), Centre, Centre, {0.0f, 0.0f}, {960.0f, 760.0f});
    UiElements::Image(window, "ui/spawn/window", Pointer::Takes);

    // The three labels hang from the window's top edge, so their y offsets are negative. They
    // cover 50 to 140, 170 to 390 and 400 to 550 below it; the button starts 580 below, as its top
    // is 180 above the bottom of the 760-high window.
    Engine::GameObject& titleObject =
        UiElements::Rect("Title", window.transform(), Top, Top, {0.0f, -50.0f}, {860.0f, 90.0f});
    notice.titleLabel = UiElements::Label(titleObject, title, 62.0f, Wrap::Words, Gold);
    Engine::GameObject& messageObject =
        UiElements::Rect("Message", window.transform(), Top, Top, {0.0f, -170.0f}, {860.0f, 220.0f});
    notice.messageLabel = UiElements::Label(messageObject, message, 48.0f, Wrap::Words);
    Engine::GameObject& detailObject =
        UiElements::Rect("Detail", window.transform(), Top, Top, {0.0f, -400.0f}, {860.0f, 150.0f});
    notice.detailLabel = UiElements::Label(detailObject, detail, 34.0f, Wrap::Words, Pale);

    Engine::GameObject& ok =
        UiElements::Rect("OkButton", window.transform(), Bottom, Bottom, {0.0f, 50.0f}, {360.0f, 130.0f});
    Engine::UI::Image& image = UiElements::Image(ok, "ui/spawn/button_plain", Pointer::Takes);
    auto& button = ok.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    Engine::GameObject& okLabel = UiElements::Stretched("Label", ok.transform());
    notice.okLabel = UiElements::Label(okLabel, buttonText, 56.0f, Wrap::None);
    // The listener holds a Ref and looks it up at click time, so a click arriving after the
    // component is gone finds null and does nothing.
    Engine::Ref<NoticeWindow> target = notice;
    button.onClick.AddListener([target] {
        if (NoticeWindow* live = target.Get()) {
            live->Close();
        }
    });
    notice.okButton = button;
    return notice;
}

void NoticeWindow::Close() {
    // Destroying the object, not just this component, also removes the shade, which would
    // otherwise go on taking taps.
    Engine::Destroy(gameObject());
}

} // namespace Game::UI
