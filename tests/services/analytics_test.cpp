/*
 * Checks what the game sends to its analytics host and how it takes the reply, using a socket
 * server on loopback that the test answers by hand. The server's address goes into the game's
 * settings, and the captured log shows the outcome. Game and server share one thread of control
 * here, so the server's sockets are polled between steps of the game.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

#include "support/captured_log.h"
#include "support/game.h"

namespace zv {
namespace {

/// A real server on loopback, which answers only when it is told to.
class Server {
public:
    Server() {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = 0,
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        auto* plain = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Port 0 lets the system choose a free port, and getsockname() then writes the chosen one
        // into the address. It is in network byte order, hence ntohs() below.
        EXPECT_TRUE(bind(socket_, plain, size) == 0 && listen(socket_, 8) == 0 &&
                    getsockname(socket_, plain, &size) == 0);
        host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
    }

    ~Server() { close(socket_); }

    /// Gives the first line of the request.
    std::string answer(Game& game, const std::string& reply) const {
        int client = -1;
        std::string request(2048, ' ');
        // The listening socket does not block, so accept() fails at once while nobody calls, and
        // the game gets another step. A blocking call would stop the very game that has to
        // connect.
        keepPlaying(game, [&] { return (client = accept(socket_, nullptr, nullptr)) >= 0; });
        keepPlaying(game,
                    [&] { return recv(client, request.data(), request.size(), MSG_DONTWAIT) > 0; });
        // If the client has already gone, the flag turns a signal that would end the test program
        // into a plain error.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
        return request.substr(0, request.find('\r'));
    }

    // The system queues connections before they are accepted, so an earlier call is still found
    // here. Finding one also takes it from the queue.
    bool wasCalled() const { return accept(socket_, nullptr, nullptr) >= 0; }

    static void keepPlaying(Game& game, const std::function<bool()>& until) {
        const auto withRealTime = [&] {
            // Steps of the game can pass much faster than the network works, so each try is given
            // two milliseconds of real time.
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
            return until();
        };
        game.waitUntil(withRealTime, "the network", 60);
    }

    std::string host;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

struct Analytics : Test {
    static HeadlessOptions sendingTo(const std::string& host, const std::string& id = "") {
        return {.settings = {{"ZANDORVY_ANALYTICS_HOST", host}, {"ZANDORVY_TRACKING_ID", id}}};
    }

    bool hasLogged(const std::string& line) const {
        return std::ranges::count(log.lines, line) > 0;
    }

    Server server;
    CapturedLog log;
};

TEST_F(Analytics, SendsOneExactHitAndHearsTheReplyAfterTheScreenHasGone) {
    Game game{sendingTo(server.host)};
    game.open("Level_screen");
    // The screen that caused the hit is replaced before the server answers, so the reply has to be
    // handled without it.
    director().replaceScene(std::make_shared<Scene>());

    EXPECT_EQ(server.answer(game, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"),
              "GET /collect?v=1&ul=en-us&t=appview&sr=1024x768&an=Zandorvy&a=448166238"
              "&tid=UA-30925317-9&aid=com.tovaluk.zandorvy&cid=ZandorvyUA-30925317-9&_u=.sB"
              "&av=1.0.0&_v=ma1b3&cd=ZNDV_Level_Screen&qt=2500&z=185 HTTP/1.1");
    Server::keepPlaying(game, [&] { return hasLogged("Success. Thank You"); });
    EXPECT_TRUE(hasLogged("response code: HTTP Status Code: 200, tag = POST test1"));
    // The one hit was taken from the queue by answer(); another connection waiting here would mean
    // a second hit.
    EXPECT_FALSE(server.wasCalled());
}

TEST_F(Analytics, AFailingOrSilentServerChangesNothing) {
    Game game{sendingTo(server.host, "UA-1-2")};
    game.open("View1_Bag");
    EXPECT_THAT(server.answer(game, "HTTP/1.1 500 Oops\r\n\r\n"), HasSubstr("&tid=UA-1-2&"));
    Server::keepPlaying(game, [&] { return hasLogged("response failed"); });

    // After the failed reply the level must still be playable to its end, and the map must still
    // open.
    game.finishScreen();
    game.returnToMap();  // This hit is never answered.
}

TEST_F(Analytics, SettingsThatAreNotPlainAreRefused) {
    // In turn: a path and query after the host, a user name before it, an extra parameter in the
    // id, and a space in the id.
    const std::pair<std::string, std::string> cases[]{{server.host + "/other?", ""},
                                                      {"user@" + server.host, ""},
                                                      {server.host, "UA-1&cd=x"},
                                                      {server.host, "UA 1"}};
    for (const auto& [host, id] : cases) {
        Game game{sendingTo(host, id)};
        game.open("Level_screen");
        game.wait(1);
        // The exchange empties the list, so each case has to log exactly one problem of its own.
        EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre(HasSubstr("nothing is sent")));
    }
    EXPECT_FALSE(server.wasCalled());
}

}  // namespace
}  // namespace zv
