/*
 * Paints the panel's parent node into an off-screen target and saves the result as a file. For the
 * painting it hides the screen's own controls, the tagged children chosen by level and sublevel,
 * and the panel, and sets the vertical scale to 1. It puts all of this back before it reads and
 * saves the picture.
 */
#include "shell/share_picture.h"

#include <utility>

#include "engine/nodes/render_target.h"
#include "engine/platform/files.h"
#include "services/host_bridge.h"
#include "shell/screen.h"

namespace zv {
namespace {

/// The activity's own arrows, buttons and strips.
std::vector<int> shareHiddenTags() {
    switch (Level_No) {
        case 2:
            if (SubLevel_No == 1) return {1415};
            if (SubLevel_No == 3) return {1415, 1516, 1617, 1718, 1819};
            return {};
        case 3: return {1415, 1516};
        case 4:
        case 6:
        case 7:
        case 8: return {1415};
        default: return {};
    }
}

}  // namespace

bool saveSharePicture(Node& panel) {
    Node& activity = *panel.parent();
    Screen* screen = Screen::of(panel);
    std::vector<Node*> hidden = screen ? screen->unsharedControls() : std::vector<Node*>{};
    for (const int tag : shareHiddenTags()) hidden.push_back(activity.childByTag(tag));
    hidden.push_back(&panel);
    // Keeps only what is visible now, so that the loop after the painting cannot reveal a control
    // that was hidden before. Null entries go too, since both loops dereference.
    std::erase_if(hidden, [](const Node* control) { return !control || !control->visible; });

    textures().removeUnused();
    RenderTarget picture{Pixels{My_ScreenSize}};

    // All this happens between two frames, so nothing flickers.
    for (Node* control : hidden) control->visible = false;
    const float squeeze = std::exchange(activity.scale.y, 1.0f);
    picture.paint({&activity});
    activity.scale.y = squeeze;
    for (Node* control : hidden) control->visible = true;

    return picture.read().save(writablePath(kSharePicture));
}

}  // namespace zv
