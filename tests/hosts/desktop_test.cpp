/*
 * Checks the desktop host: the 4:3 area in a window, SDL events turned into touches, the keeping
 * of shared pictures, and the choice of the data folder. Made-up events pass through a Pointer
 * into the director's input and reach a Fingers layer when the game steps. The folder tests steer
 * the code with environment variables that point into temporary folders, then look at the results
 * on disk or in the log.
 */
#include "hosts/desktop/desktop.h"

#include <sys/stat.h>

#include "engine/platform/store.h"
#include "hosts/desktop/share_sheet.h"
#include "hosts/desktop/user_folders.h"
#include "support/captured_log.h"
#include "support/stage.h"

namespace zv {
namespace {

TEST(Letterbox, IsTheLargestFourByThreeAreaInTheMiddle) {
    // Full height gives 1080 * 4 / 3 = 1440 across, and the 480 left over is split into 240 on
    // each side. The tall window below is limited by its width instead: 400 * 3 / 4 = 300.
    EXPECT_THAT(letterbox({1920, 1080}), FieldsAre(Vec2(240, 0), Vec2(1440, 1080)));
    EXPECT_THAT(letterbox({400, 900}), FieldsAre(Vec2(0, 300), Vec2(400, 300)));
}

struct Fingers : Layer {
    void touchesBegan(Touches /*touches*/) override { ++down; }
    void touchesEnded(Touches /*touches*/) override { --down; }
    void touchesMoved(Touches touches) override { moved.assign(touches.begin(), touches.end()); }

    // Counts calls, not the touches in them, so fingers are told apart only if each lands in a
    // step of its own.
    int down = 0;
    std::vector<Touch> moved;
};

using OnTheDesktop = Stage;

TEST_F(OnTheDesktop, EveryFingerCountsAndTheMouseTwistsOnlyOnceTheGameAsks) {
    Fingers* fingers = layer->add(std::make_shared<Fingers>());
    fingers->touchEnabled = true;
    Pointer pointer{director().input(), [](Vec2 place) { return place * kCanvas; }};
    // x is the place for a mouse event but the finger's id for a finger event. The step at the end
    // delivers each event before the next is sent.
    const auto send = [&](Uint32 type, int x = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) event.motion.x = x;
        if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
            event.button.x = x;
            event.button.button = SDL_BUTTON_LEFT;
        }
        if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) event.tfinger.fingerId = x;
        // With a window the size of the canvas, a mouse x comes out as the same canvas x.
        pointer.handle(event, kCanvas);
        game.step();
    };

    // Before any screen asks for more fingers, a hand that rests leaves the other free.
    send(SDL_FINGERDOWN, 7);
    send(SDL_FINGERDOWN, 8);
    // The mouse counts as a third finger beside the two on the screen.
    send(SDL_MOUSEBUTTONDOWN, 500);
    EXPECT_EQ(fingers->down, 3);
    send(SDL_FINGERUP, 7);
    send(SDL_FINGERUP, 8);
    send(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(fingers->down, 0);

    // Control alone must not add a second finger while multiTouch is off.
    SDL_SetModState(KMOD_LCTRL);
    send(SDL_MOUSEBUTTONDOWN, 500);
    EXPECT_EQ(fingers->down, 1);
    send(SDL_MOUSEBUTTONUP);

    pointer.multiTouch = true;
    send(SDL_MOUSEBUTTONDOWN, 500);
    // The second finger mirrors the mouse about the place of the press: 500 + 60 and 500 - 60.
    send(SDL_MOUSEMOTION, 560);
    EXPECT_THAT(fingers->moved, ElementsAre(Field(&Touch::location, Vec2(560, 0)),
                                            Field(&Touch::location, Vec2(440, 0))));
    send(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(fingers->down, 0);
    // SDL keeps the modifier state for the whole process, so it would carry over into later tests.
    SDL_SetModState(KMOD_NONE);
}

TEST_F(OnTheDesktop, SharingKeepsEveryPictureInTheUsersOwnFolder) {
    setenv("HOME", assets.path().c_str(), 1);
    // The settings file written below is looked up here, and its $HOME leads to the same folder.
    setenv("XDG_CONFIG_HOME", assets.path().c_str(), 1);
    write("user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");

    const auto first = keepInPictures(assetPath("square.png"));
    // The same picture again must get a numbered name, not overwrite the first.
    const auto second = keepInPictures(assetPath("square.png"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_THAT(second->string(), StartsWith(assetPath("Bilder/Zandorvy 2")));
    EXPECT_EQ(Image::load(*second).size, Pixels(100, 100));
}

/// Sets a variable of the environment, or unsets it for null, until it goes.
class Variable {
public:
    Variable(const char* name, const char* value) : name_(name) {
        // Copied before the change, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A copy would restore the variable a second time, perhaps over a newer value.
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    // An empty old_ means that the variable did not exist, which differs from one set to an empty
    // string.
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Not copied, so the name must outlive this object, as a literal does.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, IsInTheHomeUnlessXdgNamesAnAbsoluteFolderAndIsTheUsersAlone) {
    const TemporaryFolder scratch;
    const std::string home = scratch.path() + "/home";
    const std::string elsewhere = scratch.path() + "/elsewhere";
    // Declared after scratch, so HOME is put back before the folder it names is deleted.
    const Variable inHome{"HOME", home.c_str()};
    const std::pair<const char*, std::string> cases[]{
        {nullptr, home + "/.local/share/zandorvy"},
        {"", home + "/.local/share/zandorvy"},
        {"data", home + "/.local/share/zandorvy"},
        {elsewhere.c_str(), elsewhere + "/zandorvy"},
    };
    // Unset, empty and relative values all fall back to the home. The first case has to make every
    // folder on the way, home included; the next two find them there and must be just as quiet.
    for (const auto& [xdg, wanted] : cases) {
        const Variable data{"XDG_DATA_HOME", xdg};
        const CapturedLog log;
        EXPECT_EQ(dataFolder(), wanted);
        EXPECT_THAT(log.problems, IsEmpty());
        struct stat status {};
        ASSERT_EQ(stat(wanted.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        // The mask drops the file type bits and leaves the permissions: everything for the owner,
        // nothing for others.
        EXPECT_EQ(status.st_mode & 0777, 0700);
    }
}

TEST(DataFolder, ThatCannotBeMadeIsNamedByEveryWriteThatFails) {
    const TemporaryFolder scratch;
    const std::string home = scratch.path() + "/home";
    // The temporary stream closes at the end of this statement, so a plain file blocks the path
    // before dataFolder runs.
    std::ofstream{home} << "a file, where a home folder should be";
    const Variable inHome{"HOME", home.c_str()};
    const Variable data{"XDG_DATA_HOME", nullptr};

    const CapturedLog log;
    // The path comes back even though the folder could not be made, so the later write fails under
    // its full name.
    const std::string folder = dataFolder();
    Store{folder + "/store.json"}.flush();
    EXPECT_EQ(folder, home + "/.local/share/zandorvy");
    EXPECT_THAT(log.problems,
                ElementsAre("there is no folder for the game's data: cannot make " + folder +
                                ": Not a directory",
                            "cannot write " + folder + "/store.json.new: Not a directory"));
}

}  // namespace
}  // namespace zv
