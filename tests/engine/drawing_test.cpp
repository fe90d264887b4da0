/*
 * Draws small scenes and checks pixels, draw calls and reported problems. The fixture writes a
 * particle file, an atlas and a skeleton that the tests load by name, and some tests overwrite
 * them with damaged text. The tests of drawing by changes share one method: draw once to have a
 * kept frame, change the scene, step, draw the changes, then compare the result with the same
 * scene drawn whole. The last tests feed missing, torn and randomly altered files to the loaders
 * and check that these are reported and the program goes on.
 */
#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/nodes/label.h"
#include "engine/nodes/motion_streak.h"
#include "engine/nodes/particle_system.h"
#include "engine/nodes/render_target.h"
#include "engine/platform/store.h"
#include "engine/skeleton/skeleton.h"
#include "support/captured_log.h"
#include "support/stage.h"

namespace zv {
namespace {

// With room for one particle, the rate of 600 a second fills it at once and the 0.1 s of emission
// ends long before it dies. It flies straight up at 200 a second for 1 s. Only green is given, so
// full red and blue have to come from the defaults.
constexpr const char* kPlist = R"(<plist><dict>
  <key>textureFileName</key><string>square.png</string> <key>maxParticles</key><real>1</real>
  <key>particleLifespan</key><real>1</real> <key>duration</key><real>0.1</real>
  <key>emissionRate</key><real>600</real> <key>startParticleSize</key><real>20</real>
  <key>angle</key><real>90</real> <key>speed</key><real>200</real>
  <key>startColorGreen</key><real>0</real>
</dict></plist>)";

constexpr const char* kAtlas = "square.png\nsize: 100,100\nbar\n  xy: 10, 10\n  size: 50, 50\n";

// An arm that points right from its shoulder, 100 above the root.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 100}],
  "slots": [{"name": "sleeve", "bone": "arm", "attachment": "bar"}],
  "skins": {"default": {"sleeve": {"bar": {"x": 50, "width": 100, "height": 20}}}},
  "animations": {
    "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": [0.4, 0, 0.6, 1]}, {"time": 1, "angle": 180}]}},
              "slots": {"sleeve": {"color": [{"time": 0, "color": "00ff00ff"}]}}},
    "vanish": {"bones": {"arm": {"translate": [{"time": 0, "x": 200, "curve": "stepped"}, {"time": 1}],
                                 "scale": [{"time": 0, "x": 2}]}},
               "slots": {"sleeve": {"attachment": [{"time": 0.5, "name": null}]}}}}
})";

struct Drawing : Stage {
    Drawing() {
        write("dot.plist", kPlist);
        write("arm.atlas", kAtlas);
        write("arm.json", kSkeleton);
    }

    int drawCallsOf(const std::function<void()>& work) {
        // The renderer's count runs on from earlier drawing, so only the difference belongs to the
        // work.
        const int before = renderer().drawCalls();
        work();
        return renderer().drawCalls() - before;
    }
};

TEST_F(Drawing, SpritesBlendAndBatchAndUnseenOnesCostNothing) {
    for (const float x : {100.0f, 150.0f}) {
        Sprite* half = layer->addSprite("square.png", {x, 100});
        half->opacity = 128;
        half->tint = {255, 0, 255};
        // These three use another picture and stand between the two squares. If one were drawn, it
        // would split the batch and the count below would exceed 1.
        layer->addSprite("particle_sparkle.png", {x, 100})->visible = false;
        layer->addSprite("particle_sparkle.png", {x, 100})->opacity = 0;
        layer->addSprite("particle_sparkle.png", {x, -100});
    }
    textures().removeUnused();

    EXPECT_THAT(shown({60, 100}), IsNear(Pixel(128, 0, 128, 255), 1));
    // Both squares cover x = 125. The first leaves 128, and the second adds 128 and keeps 127/255
    // of what was there: 128 + 64 = 192. At x = 60 there is only the first.
    EXPECT_THAT(shown({125, 100}), IsNear(Pixel(192, 0, 192, 255), 1));
    EXPECT_EQ(drawCallsOf([&] { game.draw(); }), 1);
}

TEST_F(Drawing, ATargetKeepsItsAlphaAndIsErasedByBoxOrByShape) {
    layer->addSprite("square.png", {100, 100});
    RenderTarget* target = layer->add(RenderTarget::create(kCanvas, kCentre));
    Node* farAway = layer->add(Layer::create());
    // This far off the sparkle is not seen in the scene itself, so what shows on the canvas comes
    // from the target.
    farAway->position = {5000, 0};
    Sprite* sparkle = farAway->addSprite("particle_sparkle.png", {100, 100});
    // The unnamed sprites live until the end of this statement, so their raw pointers are good for
    // the length of the call and no longer.
    target->paint({sparkle, Sprite::create("square.png", {300, 100}).get(),
                   Sprite::create("square.png", {500, 100}).get()});

    const Image whiteOnWhite = game.shot();
    // This row crosses the soft edges of a white picture over a white square. If the target lost
    // alpha or applied it twice, the edges would come out darker than white.
    for (int x = 60; x < 140; ++x) EXPECT_GE(whiteOnWhite.at({x, 106}).r, 254) << "a dark fringe";

    sparkle->blend = kEraseBox;
    // 300 stamps at one place must go out as a single draw.
    EXPECT_EQ(drawCallsOf([&] { target->stamp(*sparkle, std::vector(300, Vec2{300, 100})); }), 1);
    sparkle->blend = kEraseShape;
    target->stamp(*sparkle, std::array{Vec2{500, 100}});
    // The box eraser clears even the corner at (325, 125), where the sparkle itself is clear, and
    // stops short of (340, 100). The shape eraser clears its middle and leaves the same corner,
    // (525, 125), white.
    for (const auto& [at, color] : {std::pair{Pixels{325, 125}, kBlack},
                                    {{340, 100}, kWhite},
                                    {{500, 100}, kBlack},
                                    {{525, 125}, kWhite}}) {
        EXPECT_EQ(shown(at), color);
    }

    target->clear();
    EXPECT_EQ(shown({340, 100}), kBlack);
}

/// A quad of a picture, whose texture coordinates can change while its corners stay.
struct Quad : Node {
    // The transform is ignored, so the box is placed directly on the target and moving the node
    // does not move it.
    void draw(const Transform& /*toTarget*/) override {
        const auto corner = [&](Vec2 fraction) {
            return Vertex{box.origin + fraction * box.size, pictureFrom + fraction * pictureSize,
                          Pixel{255}};
        };
        renderer().draw(picture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }

    std::shared_ptr<Texture> picture = textures().get("particle_sparkle.png");
    Rect box{{600, 100}, {100, 100}};
    Vec2 pictureFrom{0, 0};
    // Half the picture's width is shown, so moving pictureFrom.x from 0 to 0.5 swaps one half for
    // the other while the corners stay put. That change can be noticed only by comparing texture
    // coordinates.
    Vec2 pictureSize{0.5f, 1};
};

/// A canvas shown as it is, not blended: where it is clear, it clears what lies below.
struct CopiedCanvas : Node {
    void draw(const Transform& toTarget) override {
        renderer().draw(canvas.texture(), {{}, Vec2{canvas.size()}}, toTarget, Rgba{1},
                        {BlendFactor::One, BlendFactor::Zero});
    }

    // Paints one quarter of the canvas and leaves the rest clear, so that a copy without blending
    // has both painted and clear parts to carry over.
    void paint() {
        canvas.paint([] {
            renderer().draw(textures().get("square.png"), {{}, {50, 50}}, Transform{1}, Rgba{1});
        });
    }

    Canvas canvas{{100, 100}};
};

/// Frames drawn by changes are kept in a picture of their own, or on the surface itself, where a
/// window is shown a part at a time.
struct DrawnByChanges : Drawing, WithParamInterface<bool> {
    // Set in the constructor, so the way of keeping is chosen before a test draws its first frame.
    DrawnByChanges() { renderer().keepOnSurface(GetParam()); }

    /// Whether the frame is drawn by changes as it is drawn whole.
    void expectTheWholeFrame() {
        // The image has to be taken first, because the kept frame is then forgotten and drawn
        // anew. A result of 1 means that the whole window was drawn. Pixels are compared exactly,
        // and the fresh frame becomes the start for the next change.
        const Image byChanges = game.keptFrame();
        game.forgetKept();
        EXPECT_EQ(game.drawChanges(), 1);
        EXPECT_EQ(byChanges.pixels, game.keptFrame().pixels);
    }
};

/// Each kind of change is drawn by changes as it is drawn whole, and nothing else is drawn again.
TEST_P(DrawnByChanges, IsTheWholeFrameAndOnlyWhatChangedIsDrawn) {
    Sprite* square = layer->addSprite("square.png", {300, 300});
    Sprite* sparkle = layer->addSprite("particle_sparkle.png", {330, 330});
    RenderTarget* target = layer->add(RenderTarget::create({200, 200}, {700, 500}));
    layer->addSprite("square.png", {100, 600})->tint = {0, 0, 255};
    layer->addSprite("square.png", {450, 600});
    Sprite* glow = layer->addSprite("particle_sparkle.png", {450, 600});
    Quad* quad = layer->add(std::make_shared<Quad>());
    CopiedCanvas* copied = layer->add(std::make_shared<CopiedCanvas>());
    copied->position = {850, 150};
    copied->paint();
    // A picture that hides all below it within its corners, but not all of its box.
    Sprite* mote = layer->addSprite("particle_sparkle.png", {125, 125});
    mote->scale = Vec2{0.2f};
    Sprite* tilted = layer->addSprite("square.png", {260, 260});
    tilted->scale = Vec2{2.4f};
    tilted->rotation = 20;
    const auto eraser = Sprite::create("particle_sparkle.png");
    eraser->blend = kEraseShape;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes are made in this order on one scene and build on each other: the coming undoes
    // the going, the erasing and the clearing need the painting before them, and the sparkle shows
    // a square from the fourth change on.
    const Change changes[]{
        {"a move", [&] { square->position.x += 40; }},
        {"a turn", [&] { square->rotation = 30; }},
        {"a move below a corner", [&] { mote->position.x += 3; }},
        {"a picture", [&] { sparkle->setPicture("square.png"); }},
        {"a place in the picture", [&] { quad->pictureFrom.x = 0.5f; }},
        {"a colour",
         [&] {
             square->tint = {255, 0, 0};
         }},
        {"an opacity", [&] { sparkle->opacity = 100; }},
        {"a blending", [&] { glow->blend = kEraseShape; }},
        {"an order", [&] { square->setZ(5); }},
        {"a going", [&] { sparkle->visible = false; }},
        {"a coming", [&] { sparkle->visible = true; }},
        {"a painting",
         [&] {
             target->paint({Sprite::create("square.png", {100, 100}).get()});
         }},
        {"an erasing",
         [&] {
             target->stamp(*eraser, std::array{Vec2{60, 60}});
         }},
        {"a clearing", [&] { target->clear(); }},
        {"a clearing of what is not blended", [&] { copied->canvas.clear(); }},
    };
    game.drawChanges();
    // The first call had no kept frame to start from and drew everything. This one must find no
    // difference.
    EXPECT_EQ(game.drawChanges(), 0) << "nothing has changed";
    for (const auto& [what, make] : changes) {
        SCOPED_TRACE(what);
        make();
        game.step();
        const float drawn = game.drawChanges();
        EXPECT_GT(drawn, 0);
        // The result is the share of the window drawn. A square of 100 that moves by 40 touches
        // 140 by 100 of 1024 by 768, which is under 2%, so a needless whole redraw is far above
        // this limit.
        EXPECT_LT(drawn, 0.2f);
        expectTheWholeFrame();
    }

    // The window has no alpha of its own.
    game.showKept();
    Image shown = renderer().readFrame();
    Image kept = game.keptFrame();
    for (Image* image : {&shown, &kept}) {
        for (Pixel& pixel : image->pixels) pixel.a = 255;
    }
    EXPECT_EQ(shown.pixels, kept.pixels);
}

/// What is kept was drawn at a viewport of its own, whatever was drawn whole since.
TEST_P(DrawnByChanges, IsDrawnWholeAtANewViewport) {
    layer->addSprite("square.png", {300, 300});
    // Drawing whole in between already uses the new viewport. The second round therefore catches a
    // check that compares with the last viewport drawn instead of the one the kept frame was made
    // at.
    for (const bool isDrawnWholeBetween : {false, true}) {
        SCOPED_TRACE(isDrawnWholeBetween ? "drawn whole between" : "by changes alone");
        game.setViewport({{}, kCanvas});
        game.drawChanges();
        game.setViewport({{100, 60}, kCanvas / 2.0f});
        if (isDrawnWholeBetween) game.shot();
        EXPECT_EQ(game.drawChanges(), 1);
        expectTheWholeFrame();
    }
}

/// Small changes along a row are drawn as one part, which costs one draw of each batch.
TEST_P(DrawnByChanges, JoinsPartsThatCostLessTogether) {
    // The square is 100 on a side, so this scale makes it 1024 by 768, the whole canvas.
    layer->addSprite("square.png", {512, 384})->scale = {10.24f, 7.68f};
    std::vector<Sprite*> dots;
    for (int i = 0; i < 20; ++i) {
        dots.push_back(layer->addSprite("particle_sparkle.png", {30.0f + 50 * i, 400}));
        dots.back()->scale = Vec2{0.1f};
    }
    game.drawChanges();
    for (Sprite* dot : dots) dot->position.y += 3;
    game.step();

    const int callsBefore = renderer().drawCalls();
    EXPECT_LT(game.drawChanges(), 0.1f);
    EXPECT_EQ(renderer().drawnParts().size(), 1);
    // Twenty separate parts would each need the backdrop and a dot, 40 draws in all. One low strip
    // across the row needs two and still covers less than a tenth of the window.
    EXPECT_EQ(renderer().drawCalls() - callsBefore, 2) << "the backdrop and the dots";
    expectTheWholeFrame();
}

/// Changes in two corners are joined pair by pair into one part in each corner, and not into one
/// box across the window, which would cost far more.
TEST_P(DrawnByChanges, JoinsNearPartsPairByPairAndLeavesFarOnesApart) {
    layer->addSprite("square.png", {512, 384})->scale = {10.24f, 7.68f};
    std::vector<Sprite*> dots;
    for (int i = 0; i < 5; ++i) {
        // One row runs from x = 30 to 230 near the top, the other from 800 to 1000 near the
        // bottom. A box around both would cover nearly four fifths of the window.
        for (const Vec2& corner : {Vec2{30, 700}, Vec2{800, 60}}) {
            dots.push_back(layer->addSprite("particle_sparkle.png", corner + Vec2{50.0f * i, 0}));
            dots.back()->scale = Vec2{0.1f};
        }
    }
    game.drawChanges();
    for (Sprite* dot : dots) dot->position.y += 3;
    game.step();

    game.drawChanges();
    EXPECT_EQ(renderer().drawnParts().size(), 2);
    expectTheWholeFrame();
}

/// Where everything changed, what lies below a picture that hides all of the window is not drawn.
TEST_P(DrawnByChanges, DrawsNothingBelowWhatHidesAllOfTheWindow) {
    Sprite* below = layer->addSprite("particle_sparkle.png", {300, 300});
    layer->addSprite("square.png", {512, 384})->scale = {10.24f, 7.68f};
    // The veil lets the backdrop through, so it hides nothing, and the backdrop must still be
    // drawn beneath it. As it covers the window, its new opacity makes everything count as
    // changed.
    Sprite* veil = layer->addSprite("square.png", {512, 384});
    veil->scale = {10.24f, 7.68f};
    veil->tint = {0, 0, 255};
    veil->opacity = 100;
    game.drawChanges();
    below->position.x += 40;
    veil->opacity = 120;
    game.step();

    const int callsBefore = renderer().drawCalls();
    EXPECT_EQ(game.drawChanges(), 1);
    // Three sprites are in the scene, but the moved sparkle lies under the opaque backdrop and
    // must not cost a draw.
    EXPECT_EQ(renderer().drawCalls() - callsBefore, 2) << "the backdrop and the veil";
    expectTheWholeFrame();
}

/// A picture that does not blend hides only the pixels whose middles it covers: below the column
/// at its left edge, which it does not reach, a change is drawn.
TEST_P(DrawnByChanges, HidesOnlyThePixelsThatArePaintedOver) {
    Sprite* dot = layer->addSprite("square.png", {108, 384});
    dot->scale = Vec2{0.24f};
    dot->opacity = 200;
    // The left edge is at 346.6 - 250 = 96.6, just past the middle of pixel column 96 at 96.5, so
    // that column is not painted over. The dot spans 96 to 120 and shows through there alone.
    layer->addSprite("square.png", {96.6f + 250, 384})->scale = Vec2{5};
    game.drawChanges();
    dot->position.y += 20;
    game.step();

    // If the cover were taken to hide column 96 as well, the move would be skipped and this would
    // be 0.
    EXPECT_GT(game.drawChanges(), 0);
    expectTheWholeFrame();
}

// Runs each of these tests once for each way of keeping the frame. The function gives the two runs
// names in place of numbers.
INSTANTIATE_TEST_SUITE_P(, DrawnByChanges, Values(false, true), [](const auto& info) {
    return info.param ? "OnTheSurface" : "InAPictureOfItsOwn";
});

TEST_F(Drawing, PicturesLabelsAndTargetsOutliveTheirContext) {
    layer->addSprite("particle_sparkle.png", {100, 100});
    layer->add(Label::create("+", "Some System Font", 200))->position = {800, 600};
    RenderTarget* target = layer->add(RenderTarget::create(kCanvas, kCentre));
    const auto brush = Sprite::create("particle_sparkle.png");
    brush->scale = Vec2{0.2f};
    target->stamp(*brush, std::vector(25000, Vec2{300, 300}));  // Enough to be folded into a copy.
    // This stamp comes after the many, so both what was folded away and what was added later have
    // to come back.
    target->stamp(*brush, std::array{Vec2{400, 500}});
    const Image before = game.shot();

    game.loseContext();
    EXPECT_TRUE(game.shot().pixels == before.pixels);
    // Two black frames would also be equal, so this makes sure that the sprite, the label and both
    // stamped places were lit to begin with.
    for (const Pixels& lit : {Pixels{100, 100}, {800, 590}, {300, 300}, {400, 500}})
        EXPECT_GT(before.at(lit).r, 200);
    EXPECT_THAT(game.noted("notice"), ElementsAre("event_come_to_foreground"));
    EXPECT_THAT(game.noted("host"), IsEmpty()) << "it was launched again";
}

TEST_F(Drawing, AParticleFliesFromWhereItWasBornAndThenCostsNothing) {
    ParticleSystem* system = layer->add(ParticleSystem::create("dot.plist", {100, 100}));
    game.wait(0.5);
    // Moving the system must not drag the living particle along. Born at (100, 100), it has risen
    // 200 * 0.5 = 100 and is still at x = 100.
    system->position = {600, 100};
    EXPECT_EQ(shown({100, 200}), Pixel(255, 0, 255, 255));
    game.wait(0.6);
    // At 1.1 s the particle has outlived its one second, and an empty system must make no draw
    // call at all.
    EXPECT_EQ(drawCallsOf([&] { game.draw(); }), 0);
}

TEST_F(Drawing, AStreakFadesBehindItsHead) {
    layer->add(MotionStreak::create({1, 0.1f, 10, {}, "square.png"}, {0, 100}))
        ->run(moveTo(1, {600, 100}));
    game.wait(1);
    // The head passed x = 300 half a second ago and the trail fades over one second, so half of
    // 255 is left. At 590 it is one frame old and nearly full. The streak is 10 wide, so a point
    // 10 above its middle stays black.
    EXPECT_NEAR(shown({300, 100}).r, 128, 6);
    EXPECT_GT(shown({590, 100}).r, 245);
    EXPECT_EQ(shown({300, 110}), kBlack);
}

TEST_F(Drawing, ASkeletonPlaysItsQueueAndKeepsTheColourSetFromCode) {
    Skeleton* arm = layer->add(Skeleton::create("arm.json", "arm.atlas", {300, 200}));
    arm->setAnimation(1, "raise", Playback::Looped);
    arm->addAnimation(1, "vanish", Playback::Once);
    arm->setSlotAlpha("sleeve", 0.5f);

    game.wait(0.5);
    // The curve is symmetric, so at half time the arm has turned 90° and points up from its
    // shoulder at (300, 300), covering y 300 to 400. The green of the animation is halved by the
    // alpha set from code.
    EXPECT_THAT(shown({300, 380}), IsNear(Pixel(0, 128, 0, 255), 1));
    EXPECT_THAT(arm->box().size, IsNear(Vec2(20, 100), 0.2));
    game.wait(0.75);
    // The queued animation took over when the loop ended at 1 s. Now the shoulder is 200 further
    // right, at 500, and the doubled bar reaches to 700. The green is gone with its animation, but
    // the alpha of 0.5 stays.
    EXPECT_THAT(shown({690, 300}), IsNear(Pixel(128, 128, 128, 255), 1));
    game.wait(0.5);
    // 0.75 s into the second animation the attachment, taken off at 0.5 s, no longer gives the box
    // a size.
    EXPECT_TRUE(arm->box().empty());
}

TEST_F(Drawing, EachMissingOrDamagedAssetIsNamedOnce) {
    write("torn.png", readAsset("square.png").substr(0, 60));
    write("torn.mp3", "not a sound");
    write("torn.json", "{\"bones\": 3}");
    // The second round asks for the same files again and must add no further reports.
    for (int twice = 0; twice < 2; ++twice) {
        layer->addSprite("none.png", kCentre);
        layer->addSprite("torn.png", kCentre);
        audio().play("torn.mp3");
        layer->add(ParticleSystem::create("none.plist"));
        layer->add(Skeleton::create("torn.json", "arm.atlas"))
            ->setAnimation(0, "raise", Playback::Once);
        layer->add(Label::create("1", "none.ttf", 20));
        game.step();
        game.draw();
    }
    EXPECT_THAT(game.noted("missing"), UnorderedElementsAre("none.png", "torn.png", "torn.mp3",
                                                            "none.plist", "torn.json", "none.ttf"));
}

TEST_F(Drawing, ASpriteIsClearWhereItsPictureIsHoweverItIsTurnedAndBeforeItIsDrawn) {
    // A hull with its bottom left cut away.
    std::filesystem::copy_file(findAssetFolder() + "/View4_Shape_2_Object_7.png",
                               assets.path() + "/hull.png");
    Sprite* hull = layer->addSprite("hull.png", {300, 300});
    // In from the corner by 10 each way, so that the probe is clearly within the picture's box.
    const Vec2 inside = hull->size() / 2.0f - 10.0f;  // From the middle to near a corner.
    const std::array kCorners{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}};
    // The cut corner starts at the bottom left. Half a turn takes it to the top right, and a
    // negative x scale mirrors it to the bottom right.
    for (const auto& [turn, scale, cutAway] : {std::tuple{0.0f, Vec2{1, 1}, kCorners[0]},
                                               {180.0f, Vec2{1, 1}, kCorners[3]},
                                               {0.0f, Vec2{-2, 1}, kCorners[2]}}) {
        hull->rotation = turn;
        hull->scale = scale;
        for (const Vec2& corner : kCorners) {
            // The absolute scale keeps a probe at the corner it is named for. With the sign left
            // in, the probes would be mirrored along with the picture and the flip would go
            // untested.
            const Vec2 point = hull->position + inside * glm::abs(scale) * corner;
            EXPECT_EQ(hull->isClearAt(point), corner == cutAway) << turn << "° at " << point.x;
        }
        EXPECT_FALSE(hull->isClearAt(hull->position));
        // A whole box size away from the middle lies outside the picture, which counts as clear.
        EXPECT_TRUE(hull->isClearAt(hull->position + hull->box().size));
    }

    write("torn.png", readAsset("square.png").substr(0, 60));
    EXPECT_TRUE(layer->addSprite("torn.png", kCentre)->isClearAt(kCentre));
    game.draw();
    // Both the question and the drawing needed the torn picture, yet it is named once.
    EXPECT_THAT(game.noted("missing"), ElementsAre("torn.png"));
}

enum class Use { Picture, Effect, Music, Atlas, Skeleton, Particles, Font };

struct Damage {
    const char* file;
    // An empty string is not the same as none: it writes a file of no bytes, which has a message
    // of its own.
    std::optional<std::string> bytes;  // None: the file is missing.
    Use use;
    const char* told;
};

std::string noise(std::size_t size = 2000, std::string_view without = "") {
    std::string bytes;
    while (bytes.size() < size) {
        const auto byte = static_cast<char>(randomNumber());
        if (without.find(byte) == std::string_view::npos) bytes += byte;
    }
    return bytes;
}

/// Only letters, and no run of eight characters taken from the file.
MATCHER_P(IsInWordsWithoutQuoting, bytes, "") {
    constexpr std::size_t kRun = 8;
    const bool isPrintable = std::ranges::all_of(arg, [](char c) { return c >= ' ' && c <= '~'; });
    // Slides a window of eight characters along the message. Adding to the position, not
    // subtracting from the unsigned size, keeps a message shorter than eight from wrapping around,
    // and such a message has no run to check.
    for (std::size_t at = 0; at + kRun <= arg.size(); ++at) {
        if (bytes.find(arg.substr(at, kRun)) != std::string::npos) return false;
    }
    return isPrintable;
}

TEST_F(Drawing, EachDamagedAssetIsToldInWordsThatNameIt) {
    const std::string square = readAsset("square.png");
    const std::string skeleton = kSkeleton;
    const std::vector<Damage> damages{
        {"torn.png", square.substr(0, square.size() / 2), Use::Picture, "the PNG ends early"},
        {"gone.png", std::nullopt, Use::Picture, "not found"},
        {"blank.png", "", Use::Picture, "the file is empty"},
        {"noise.png", noise(), Use::Picture, "it is not a PNG"},
        {"gone.mp3", std::nullopt, Use::Effect, "not found"},
        {"noise.mp3", noise(), Use::Effect, "it holds no sound that can be played"},
        {"gone tune.mp3", std::nullopt, Use::Music, "not found"},
        {"noise tune.mp3", noise(), Use::Music, "it holds no sound that can be played"},
        {"noise.atlas", noise(), Use::Atlas, "line 1 should name a page, a PNG"},
        {"garbled.atlas", "square.png\n" + noise(300, "\n:"), Use::Atlas,
         "line 2 names a region that has no size"},
        {"torn.json", skeleton.substr(0, skeleton.size() / 2), Use::Skeleton, "the JSON is broken"},
        {"noise.json", noise(), Use::Skeleton, "the JSON is broken"},
        {"odd.json", R"({"bones": {"name": 3}})", Use::Skeleton,
         "the skeleton lacks a part or has one of the wrong kind"},
        {"noise.plist", noise(), Use::Particles, "the XML is broken at byte"},
        {"noise.ttf", noise(), Use::Font, "it is not a font"},
    };

    const CapturedLog log;
    for (const Damage& damage : damages) {
        if (damage.bytes) write(damage.file, *damage.bytes);
        if (damage.use == Use::Picture) layer->addSprite(damage.file, kCentre);
        if (damage.use == Use::Effect) audio().play(damage.file);
        if (damage.use == Use::Music) audio().playMusic(damage.file);
        // The partner file is a good one, here and in the next line, so only the damaged file can
        // be to blame.
        if (damage.use == Use::Atlas) layer->add(Skeleton::create("arm.json", damage.file));
        if (damage.use == Use::Skeleton) layer->add(Skeleton::create(damage.file, "arm.atlas"));
        if (damage.use == Use::Particles) layer->add(ParticleSystem::create(damage.file));
        if (damage.use == Use::Font) layer->add(Label::create("1", damage.file, 20));
        game.step();
        game.draw();

        // The name is looked for with its quotes, so a longer name that contains it does not
        // match.
        const auto line = std::ranges::find_if(log.problems, [&](const std::string& problem) {
            return problem.find(fmt::format("\"{}\"", damage.file)) != std::string::npos;
        });
        // Must stop the test here, because the lines below read through the iterator.
        ASSERT_NE(line, log.problems.end()) << damage.file;
        EXPECT_THAT(*line, HasSubstr(damage.told));
        EXPECT_THAT(*line, IsInWordsWithoutQuoting(damage.bytes.value_or("")));
    }
    // Nodes from earlier rounds stay in the layer and are stepped and drawn again, so an equal
    // count also shows that no file was reported twice.
    EXPECT_EQ(log.problems.size(), damages.size());
}

std::string mutated(std::string text) {
    const std::array<std::string, 10> kScraps{"",   "-",    "1e39", "99999999", "0",
                                              "\"", "null", "[",    "nan",      "\n"};
    // Makes one to three changes, each putting a scrap in place of up to three characters. The
    // text must not run empty, since a place is picked below its size. Among the scraps, 1e39 is
    // too large for a float.
    for (int changes = 1 + randomBelow(3); changes > 0; --changes) {
        text.replace(randomBelow(static_cast<int>(text.size())), randomBelow(4),
                     kScraps[randomBelow(kScraps.size())]);
    }
    return text;
}

TEST_F(Drawing, MutatedFilesNeverCrashIt) {
    const CapturedLog quiet;
    for (int round = 0; round < 1500; ++round) {
        // One round in three damages the atlas and keeps the skeleton whole, the others do the
        // reverse. With both broken at once, one failure could hide what the other file does.
        write("arm.json", round % 3 == 0 ? kSkeleton : mutated(kSkeleton));
        write("arm.atlas", round % 3 == 0 ? mutated(kAtlas) : kAtlas);
        write("dot.plist", mutated(kPlist));
        write("store.json", mutated(R"({"IsLocalAppLanguage": true, "MyMultiLanguageID": 19})"));

        // The value does not matter, only that reading a damaged store returns.
        Store{assetPath("store.json")}.getInt("MyMultiLanguageID");
        Node* cast = layer->add(Layer::create());
        cast->add(ParticleSystem::create("dot.plist"));
        Skeleton* arm = cast->add(Skeleton::create("arm.json", "arm.atlas"));
        // Queues whatever animations survived the damage, so that altered timelines are played and
        // not just loaded.
        for (const std::string& name : arm->animationNames())
            arm->addAnimation(0, name, Playback::Looped);
        // Three steps of 0.6 s make 1.8 s, past the end of a one-second animation and of the
        // particle's life.
        for (int steps = 0; steps < 3; ++steps) director().step(0.6);
        game.draw();
        // Without this, the casts of all 1500 rounds would pile up and be stepped and drawn in
        // each later round.
        cast->removeFromParent();
    }
    // A superset, because a change may also hit a name inside a file and lead to reports of other
    // files.
    EXPECT_THAT(game.noted("missing"), IsSupersetOf({"arm.json", "arm.atlas", "dot.plist"}));
}

}  // namespace
}  // namespace zv
