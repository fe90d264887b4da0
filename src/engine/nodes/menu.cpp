/*
 * Decides whether a touch lands on a button and whether the button answers, which takes both its
 * own switch and that of the menu directly above it.
 */
#include "engine/nodes/menu.h"

namespace zv {

bool MenuItem::takes(Vec2 point) const {
    // An item whose direct parent is not a `Menu` never answers.
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return enabled && menu && menu->enabled && isShown() && ownBox().holds(fromCanvas(point));
}

bool MenuItem::holds(Vec2 point) const {
    // The shield also works when it is the menu that is switched off.
    return takes(point) || (shieldsWhenDisabled && isShown() && ownBox().holds(fromCanvas(point)));
}

std::shared_ptr<Menu> Menu::create(Vec2 at) {
    auto menu = std::make_shared<Menu>();
    menu->position = at;
    return menu;
}

MenuItem* Menu::addItem(const std::string& picture, MenuItem::Callback onPress) {
    return add(std::make_shared<MenuItem>(picture, std::move(onPress)));
}

}  // namespace zv
