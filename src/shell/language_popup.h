// The pop-up of eleven languages, over the title or the map. A choice is stored, and leads to a
// new title in that language.
#pragma once

#include "engine/nodes/menu.h"
#include "engine/scene/layer.h"

namespace zv {

class LanguageSelection final : public Layer {
public:
    LanguageSelection() { BuildLanguagePopup(); }
    ~LanguageSelection() override;

    static std::shared_ptr<LanguageSelection> create() {
        return std::make_shared<LanguageSelection>();
    }

private:
    void BuildLanguagePopup();
    MenuItem* addButton(const std::string& picture, Vec2 at, int buttonTag, int z = 0);
    void Button_TouchMethod(const MenuItem& item);
    void choose(int language);
    void close();
    void navigate();
};

}  // namespace zv
