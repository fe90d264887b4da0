// Level 3: ten pictures lie under a blank page, and the brush colours them by wiping it away.
#pragma once

#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_target.h"
#include "levels/bag_and_colouring/check_points.h"
#include "shell/screen.h"

namespace zv {

class Drawing_view final : public ScreenOf<Drawing_view> {
public:
    Drawing_view();

private:
    /// A sprite for each picture, by the picture's number.
    struct PerPicture {
        std::array<Sprite*, kColouringPictures> sprites{};

        Sprite*& operator[](int number) { return sprites.at(number - 1); }
    };

    void addPictures();
    void addBrush();
    Sprite* addArrow(const char* picture, Vec2 at, int tag);
    void Start_Sound();

    void onTap(Touches touches) override;
    void onDragBegan(Touches touches) override;
    void onTouchMoved(Touches touches) override;
    void onTouchEnded(Touches touches) override;
    bool isCarrying() const override { return brush_held; }

    bool isGrowingIn() { return outline_pictures[current_picture]->runningActions() > 0; }
    bool isPressed(const Sprite* arrow);
    void turnPage(Sprite& arrow, int step);
    void clear_render();
    void dipBrush();
    void Create_Dummy();

    void wipe(const Touch& stroke);
    void playPaintSound();
    void sound_color_reset() { paint_sound_allowed = true; }
    void markCheckPoints();
    void finishPicture();
    void putBrushDown();

    SettingPanel* sp_draw;
    Sprite* prev_arrow;
    Sprite* next_arrow;

    int current_picture = 1;
    PerPicture colour_pictures;    // Their eyes are shut.
    PerPicture eye_blink_overlay;  // The open eyes.
    PerPicture outline_pictures;
    std::shared_ptr<Sprite> cover_page;  // Not a child: on the screen it would hide the colours.
    RenderTarget* cover_texture;

    Sprite* brush;
    Sprite* brush_tip;
    ParticleSystem* brush_particle;
    Sprite* eraser_stamp;
    bool brush_held = false;
    bool paint_sound_allowed = true;
    EffectId paint_sound_id = 0;

    std::span<const Vec2> dummy_points;
    std::vector<bool> point_hits;
    std::vector<Sprite*> point_markers;
    Sprite* hit_probe;  // The first marker, which travels with the stamps.
    int hit_count = 0;
};

}  // namespace zv
