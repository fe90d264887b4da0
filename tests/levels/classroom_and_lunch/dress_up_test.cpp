/*
 * Plays the dress-up screen by pressing its category buttons and thumbnails, and reads the outfit
 * from the girl's skeleton. An item counts as worn when its slot is not fully transparent, so the
 * tests can also spot anything left on from an earlier choice. Presses wait for a button to be
 * switched on, while plain taps go ahead regardless and are used where a touch ought to be
 * ignored. Choosing leaves time for the item to fly to her before the next check.
 */
#include "engine/skeleton/skeleton.h"
#include "levels/shared/clips.h"
#include "support/game.h"

namespace zv {
namespace {

// The values are part of the picture names, which is why they start at 1: Hair gives
// "View5_Main_Btn_1.png", and Dress number 4 gives "Dress_3_Thumb_4.png". A new order here would
// change which pictures are looked for.
enum Category { Hair = 1, Goggles, Dress, Shoes };

constexpr const char* kClose = "View5_Close_btn.png";
constexpr const char* kDone = "Done_Btn.png";
constexpr const char* kNext = "setting_next.png";
constexpr const char* kWardrobe = "View5_Main_Panel.png";
constexpr const char* kSparkle = "dress up sparkle.mp3";

std::string button(Category category) { return fmt::format("View5_Main_Btn_{}.png", +category); }

std::string thumbnail(Category category, int number) {
    return fmt::format("Dress_{}_Thumb_{}.png", +category, number);
}

// Lists every slot a category can fill, including the hair she starts with, so that worn() sees
// leftovers as well as the new item. The order matters because expected outfits are compared in
// it, with each left shoe before its right one.
Names slotsOf(Category category) {
    Names slots;
    if (category == Hair) slots = {"hair", "hair_l", "hair_r"};
    if (category == Shoes) slots = {"shoes L", "shoes R"};
    for (int n = 1; n <= 10; ++n) {
        if (category == Hair) slots.push_back(fmt::format("hair/hair_{}", n));
        if (category == Goggles) slots.push_back(fmt::format("goggles/goggles_{}", n));
        if (category == Dress) slots.push_back(fmt::format("dress_{}", n));
        if (category == Shoes) slots.push_back(fmt::format("shoes/shoes_left_ ({})", n));
        if (category == Shoes) slots.push_back(fmt::format("shoes/shoes_right_ ({})", n));
    }
    return slots;
}

struct DressUp : Test {
    Game game{"View5_DressUp"};

    bool answers(const std::string& picture) const {
        // Being visible is checked first, so the sprite is looked up only when it is there. The
        // cast throws if the picture belongs to something other than a menu item.
        return game.sees(picture) && dynamic_cast<MenuItem&>(game.sprite(picture)).enabled;
    }

    void press(const std::string& picture) {
        game.waitUntil([&] { return answers(picture); }, picture);
        game.tap(picture);
    }

    void open(Category category) {
        // An open wardrobe is closed first. Each press waits for its own button, so the slide
        // between the two needs no wait here.
        if (game.sees(kClose)) press(kClose);
        press(button(category));
    }

    void choose(Category category, int number) {
        press(thumbnail(category, number));
        // Long enough for the chosen item to land. At 0.3 seconds it is still in flight and other
        // thumbnails are ignored.
        game.wait(0.55);
    }

    void tryEveryCategory() {
        for (const Category category : {Shoes, Hair, Dress, Goggles}) {
            // Checked before each of the four choices, so Done may appear only after the last
            // category has been tried.
            EXPECT_FALSE(game.sees(kDone));
            open(category);
            choose(category, 3);
        }
    }

    Names worn(Category category) const {
        const Skeleton& girl = *game.all<Skeleton>().front();
        Names slots = slotsOf(category);
        // Any alpha above zero counts as worn, so an item that has not quite faded away still
        // shows up in the result.
        std::erase_if(slots, [&](const std::string& slot) { return girl.slotAlpha(slot) == 0; });
        return slots;
    }
};

TEST_F(DressUp, PlaysThroughAllFourCategoriesToTheSums) {
    game.tap(Vec2{840, 80});  // Done and Next are not there yet.
    game.tap(Vec2{950, 270});
    tryEveryCategory();
    EXPECT_EQ(game.timesHeard(kSparkle), 4);
    EXPECT_THAT(game.noted("sound"), Contains(AnyOfArray(kClassroomPraise)).Times(4));
    EXPECT_FALSE(game.sees(kNext));

    game.tap(kDone);
    game.wait(1.5);
    EXPECT_FALSE(game.sees(kWardrobe));
    EXPECT_FALSE(game.sees(kDone));
    EXPECT_TRUE(game.isInvitedBack());

    game.tap(kNext);
    // The back key comes after Next has been accepted, so the sums must still open.
    game.back();  // Too late.
    game.waitForScreen("View7_Math_View");
    game.finishLevel();
    EXPECT_TRUE(game.isInvitedBack());
}

TEST_F(DressUp, EveryItemReplacesTheOneBeforeAndLeavesTheRestAlone) {
    std::map<Category, Names> outfit{
        {Hair, {"hair", "hair_l", "hair_r"}},
        {Goggles, {"goggles/goggles_1"}},
        {Dress, {"dress_10"}},
        {Shoes, {"shoes/shoes_left_ (10)", "shoes/shoes_right_ (10)"}},
    };
    // This copy keeps the first outfit, while the other map is changed along with each choice.
    const std::map<Category, Names> atStart = outfit;
    const auto expectOutfit = [&] {
        for (const auto& [category, slots] : outfit) EXPECT_EQ(worn(category), slots);
    };
    expectOutfit();

    for (const Category category : {Hair, Goggles, Dress, Shoes}) {
        open(category);
        // Starting at 2 and ending at 1 means that no choice asks for what she has on already. Her
        // first hair is item 1, and her other things are item 10, which comes after 9.
        for (const int n : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}) {
            SCOPED_TRACE(thumbnail(category, n));
            choose(category, n);

            // Bound by reference, so the last item of one category stays in the expected outfit
            // while the next categories are tried.
            Names& slots = outfit[category];
            if (category == Hair) slots = {fmt::format("hair/hair_{}", n)};
            if (category == Goggles) slots = {fmt::format("goggles/goggles_{}", n + 1)};
            if (category == Dress) slots = {fmt::format("dress_{}", n)};
            if (category == Shoes) {
                slots = {fmt::format("shoes/shoes_left_ ({})", n),
                         fmt::format("shoes/shoes_right_ ({})", n)};
            }
            // One thumbnail in each category gives back what she wore at the start. Goggles number
            // n fills slot n + 1, so 10 would point to slot 11 and is slot 1 instead. Hair 1 is
            // the three separate starting slots, not "hair/hair_1".
            if (n == (category == Hair ? 1 : 10)) slots = atStart.at(category);
            expectOutfit();
        }
    }
    for (const Sprite* sprite : game.all<Sprite>())
        EXPECT_THAT(sprite->picture(), Not(StartsWith("DressItem"))) << "it has landed";
}

TEST_F(DressUp, AChosenPairGoesOnAndThePairSheWearsComesOffQuietly) {
    open(Goggles);
    choose(Goggles, 1);
    choose(Goggles, 2);
    choose(Goggles, 1);  // Tried before, and chosen again.
    // Thumbnail 1 is slot 2, and choosing it again after another pair puts it on as usual, with
    // its own sparkle.
    EXPECT_THAT(worn(Goggles), ElementsAre("goggles/goggles_2"));
    EXPECT_EQ(game.timesHeard(kSparkle), 3);

    choose(Goggles, 1);
    // Choosing the pair she is wearing leaves her with none. The starting pair does not come back,
    // and the sparkle count stays at 3.
    EXPECT_THAT(worn(Goggles), IsEmpty());
    EXPECT_EQ(game.timesHeard(kSparkle), 3);

    choose(Goggles, 2);
    EXPECT_THAT(worn(Goggles), ElementsAre("goggles/goggles_3"));
}

TEST_F(DressUp, OnlyOneItemFliesAtATimeEvenWithTwoFingers) {
    open(Dress);
    game.waitUntil([&] { return answers(thumbnail(Dress, 4)); }, "the dresses");
    game.down(game.where(thumbnail(Dress, 4)), 0);
    game.down(game.where(thumbnail(Dress, 5)), 1);
    // Both fingers are down before either is lifted. Dress 4 is released first and flies, dress 5
    // is refused, and so is dress 6, tapped 0.3 seconds into the flight.
    game.up(0);
    game.up(1);
    game.wait(0.3);
    game.tap(thumbnail(Dress, 6));
    game.wait(1);

    EXPECT_THAT(worn(Dress), ElementsAre("dress_4"));
    EXPECT_EQ(game.timesHeard(kSparkle), 1);
}

TEST_F(DressUp, ThumbnailsStayOffOnceTheWardrobeIsClosing) {
    const auto closeAndWatch = [&] {
        game.tap(kClose);
        // Advances one step at a time until the wardrobe is gone, so a thumbnail that is switched
        // on even for a single step is caught.
        for (; game.sees(kWardrobe); game.step()) ASSERT_FALSE(answers(thumbnail(Hair, 9)));
    };

    open(Hair);
    game.wait(3.6);  // It is down, and about to switch them on.
    closeAndWatch();

    open(Hair);
    press(thumbnail(Hair, 5));
    // Now the wardrobe closes with an item in flight. Its landing must not switch the thumbnails
    // on again, yet the hair still has to be put on.
    game.wait(0.3);
    closeAndWatch();
    EXPECT_THAT(worn(Hair), ElementsAre("hair/hair_5"));
}

TEST_F(DressUp, DoneSendsASlidingWardrobeAwayForGood) {
    tryEveryCategory();
    press(kClose);
    // Half a second after Close the wardrobe is still sliding. Done has to work in the middle of
    // that, and the panel must not turn up again in the 5 seconds after.
    game.wait(0.5);
    game.tap(kDone);
    game.wait(5);

    EXPECT_FALSE(game.sees(kWardrobe));
    game.returnToMap();
}

}  // namespace
}  // namespace zv
