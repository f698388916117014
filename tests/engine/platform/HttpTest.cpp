/*
 * Sends real requests to an httplib server on the loopback address and steps a Runtime by hand
 * until they are done. The server runs on a thread of its own, while the test thread sends, steps
 * and checks. Its half-finished answer is held open by an atomic flag that both threads share, so
 * a test can look at a request in mid-flight and then cut it.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

#include "engine/Runtime.h"
#include "engine/platform/Http.h"

namespace zyla {
namespace {

class HttpTest : public testing::Test, public Owner {
 protected:
  HttpTest() {
    server.Post("/echo", [](const httplib::Request& aRequest, httplib::Response& aResponse) {
      aResponse.set_content(aRequest.get_header_value("X-Name") + aRequest.body, "text/plain");
    });
    // Promises eight bytes, sends four, and hangs up when the test says so.
    server.Get("/half", [this](const httplib::Request&, httplib::Response& aResponse) {
      aResponse.set_content_provider(8, "text/plain", [this](size_t, size_t, httplib::DataSink& aSink) {
        aSink.write("half", 4);
        // Blocks while the flag is still false. Returning false then ends the answer four bytes
        // short of the promised eight.
        hangUp.wait(false);
        return false;
      });
    });
    // The system picks a free port, which is known as soon as it is bound, before the thread
    // starts to serve. The constructor then waits for the server to run, so no test sends too
    // early.
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::async(std::launch::async, [this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // Must come before stop(): a handler that still waits on the flag would keep the serving
    // thread from ending.
    HangUp();
    server.stop();
  }

  void HangUp() {
    hangUp = true;
    hangUp.notify_all();
  }

  HttpResponse Await(const std::shared_ptr<HttpRequest>& aRequest) {
    while (!aRequest->IsDone()) runtime.Step(0);
    return aRequest->Response();
  }

  // The order matters, as members are destroyed from last to first: the future waits for its
  // thread while the server and the flag that it uses still exist.
  std::atomic<bool> hangUp = false;
  httplib::Server server;
  std::future<void> serving;
  std::string address;
  Runtime runtime{{}};
};

TEST_F(HttpTest, PostsAndAnswersOnALaterFrame) {
  std::string lAnswer;
  // The echo joins the header's value and the body: "Zyla" and "!".
  const auto lRequest = HttpRequest::Send({.url = address + "/echo", .postBody = "!", .headers = {"X-Name: Zyla"}},
                                          {this, [&](const HttpResponse& aResponse) { lAnswer = aResponse.body; }});
  EXPECT_FALSE(lRequest->IsDone());
  EXPECT_TRUE(Await(lRequest).IsSuccess());
  EXPECT_EQ(lAnswer, "Zyla!");
}

TEST_F(HttpTest, ReportsProgressAndACutConnection) {
  const auto lRequest = HttpRequest::Send({.url = address + "/half"});
  while (lRequest->DownloadedBytes() < 4) runtime.Step(0);
  // Four of eight bytes, and exact, because the server sends no more until HangUp.
  EXPECT_EQ(lRequest->Progress(), 0.5F);
  HangUp();
  EXPECT_FALSE(Await(lRequest).IsSuccess());
}

TEST_F(HttpTest, TellsFailuresApart) {
  EXPECT_EQ(Await(HttpRequest::Send({.url = address + "/absent"})).status, 404);
  // Nobody hangs up here, so only the time limit can end this request.
  EXPECT_TRUE(Await(HttpRequest::Send({.url = address + "/half", .timeoutSeconds = 0.05F})).timedOut);
  const HttpResponse lTooLarge =
      Await(HttpRequest::Send({.url = address + "/echo", .postBody = "0123456789", .largestBody = 9}));
  EXPECT_TRUE(lTooLarge.tooLarge);
  EXPECT_EQ(lTooLarge.error, "The answer is larger than 9 bytes");
  EXPECT_LE(lTooLarge.body.size(), 9);
  // Nine bytes under a limit of nine still pass; the ten above do not.
  EXPECT_FALSE(
      Await(HttpRequest::Send({.url = address + "/echo", .postBody = "012345678", .largestBody = 9})).tooLarge);
  const HttpResponse lLocalFile = Await(HttpRequest::Send({.url = "file:///etc/hostname"}));
  EXPECT_NE(lLocalFile.error, "");
  EXPECT_EQ(lLocalFile.body, "");
}

TEST_F(HttpTest, ADroppedRequestNeverAnswers) {
  int lAnswers = 0;
  std::vector<std::shared_ptr<HttpRequest>> lRequests;
  // The first answer drops all three requests, its own among them, from inside its callback. The
  // other two must then stay silent, which leaves the count at 1.
  const auto lDropAll = [&] {
    ++lAnswers;
    lRequests.clear();
  };
  for (int i = 0; i < 3; ++i) lRequests.push_back(HttpRequest::Send({.url = "nonsense://"}, {this, lDropAll}));
  // Steps the runtime through a whole exchange, so that the dropped requests have had frames in
  // which they could have answered.
  Await(HttpRequest::Send({.url = address + "/absent"}));
  EXPECT_EQ(lAnswers, 1);
}

}  // namespace
}  // namespace zyla
