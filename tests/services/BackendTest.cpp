// One set of tests for both backends: the embedded one, and the hosted title's client talking to it over loopback.

#include <httplib.h>

#include <future>
#include <mutex>
#include <thread>

#include "engine/platform/FileSystem.h"
#include "services/backend/ContentDownload.h"
#include "services/backend/EmbeddedBackend.h"
#include "services/backend/HostedBackend.h"
#include "support/EngineTest.h"

namespace zyla {
namespace {

using enum PlayFabErrorCode;

// The server's thread only carries requests: they are answered on the game's, at the start of a frame.
class LoopbackTitle : public Owner {
 public:
  // The port is bound before the thread starts, so the address is known at once. The constructor
  // then waits until the server runs, so that no test can call it too early.
  LoopbackTitle() {
    server.Post("/Client/(\\w+)", [this](const httplib::Request& aRequest, httplib::Response& aResponse) {
      // The task holds references to the request and response of this handler, which stay valid
      // only because the handler waits below until the game's thread has run it.
      std::packaged_task<void()> lTask([&] { Answer(aRequest, aResponse); });
      const std::future<void> lDone = lTask.get_future();
      Exchange(std::move(lTask));
      lDone.wait();
    });
    address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    App::OnFrameStart().Add(this, [this] {
      // Taking the task leaves an empty one behind, so each request is answered once. An empty
      // task is not valid, which is the usual case in a frame without a request.
      if (auto lTask = Exchange({}); lTask.valid()) lTask();
    });
  }
  ~LoopbackTitle() override {
    // Stopping makes listen_after_bind return. Without it the join below would never end.
    server.stop();
    thread.join();
  }

  std::string address;
  // When set, it replaces the body of each answer until it is changed, while the status still
  // comes from the backend. Tests and Answer use it on the same thread, so it needs no lock.
  std::string cannedBody;

 private:
  // Puts a task into the single slot and returns what was there. A second request would push out
  // one still waiting, so requests must come one at a time, as they do when Call waits for each
  // answer. The lock is released before the caller runs anything.
  std::packaged_task<void()> Exchange(std::packaged_task<void()> aTask) {
    const std::lock_guard lLock(mutex);
    return std::exchange(pending, std::move(aTask));
  }

  void Answer(const httplib::Request& aRequest, httplib::Response& aResponse) {
    const BackendAnswer lAnswer =
        backend.Handle(aRequest.matches[1], *Json::Parse(aRequest.body), aRequest.get_header_value("X-Authorization"));
    // An error becomes status 400 with its code as a number, and a success becomes 200 with the
    // result wrapped in "data". The client under test has to turn both back into the same
    // BackendAnswer that the embedded backend gives directly.
    aResponse.status = lAnswer.error ? 400 : 200;
    const Json lBody = lAnswer.error ? Json::Object({{"errorCode", static_cast<int>(lAnswer.error->code)},
                                                     {"errorMessage", lAnswer.error->errorMessage}})
                                     : Json::Object({{"data", lAnswer.data}});
    aResponse.set_header("Connection", "close");
    aResponse.set_content(cannedBody.empty() ? lBody.Dump() : cannedBody, "application/json");
  }

  EmbeddedBackend backend;
  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  // Shared by the server's threads and the game's, and touched only under the mutex.
  std::packaged_task<void()> pending;
};

class BackendFixture : public EngineTest {
 protected:
  void TearDown() override {
    // The client goes before the server it talks to, and both go while the engine is still set up.
    backend.reset();
    title.reset();
    EngineTest::TearDown();
  }

  void UseLoopback() {
    // The title must exist first, since its address is known only once it has bound a port.
    title.emplace();
    backend = std::make_unique<HostedBackend>(title->address);
  }

  // Makes an asynchronous call look synchronous by stepping frames of zero seconds until the
  // callback has filled lAnswer. The callback refers to that local, so this must not return before
  // the answer is in.
  BackendAnswer Call(const std::string& aName, const std::string& aRequest = "{}") {
    std::optional<BackendAnswer> lAnswer;
    backend->Call(aName, Json::Parse(aRequest).value(), {this, [&](const BackendAnswer& a) { lAnswer = a; }});
    // Callers may rely on the callback never running inside Call itself, for either backend.
    EXPECT_FALSE(lAnswer) << aName << " answered at once";
    while (!lAnswer) runtime->Step(0);
    return *lAnswer;
  }

  // Gives nullopt for a success, so a test can compare both outcomes with EXPECT_EQ.
  std::optional<PlayFabErrorCode> ErrorOf(const std::string& aName, const std::string& aRequest = "{}") {
    const BackendAnswer lAnswer = Call(aName, aRequest);
    return lAnswer.error ? std::optional(lAnswer.error->code) : std::nullopt;
  }

  // Signs in and creates the account for a device not seen before; a known device gets its old id
  // back. The device name goes into the JSON unescaped, so it must not hold a double quote or a
  // backslash.
  std::string SignIn(const std::string& aDevice) {
    const Json lData =
        Call("LoginWithAndroidDeviceID", R"({"CreateAccount":true,"AndroidDeviceId":")" + aDevice + "\"}").data;
    // The ticket stays inside the backend, which uses it for the calls that follow. Signing in
    // again therefore changes the player for whom those calls are made.
    EXPECT_FALSE(lData.Has("SessionTicket"));
    return lData["PlayFabId"].AsString();
  }

  std::optional<LoopbackTitle> title;
  std::unique_ptr<Backend> backend;
};

class BackendTest : public BackendFixture, public testing::WithParamInterface<bool> {
  void OnRunStarted() override {
    // The parameter chooses the backend: true for the hosted client with its loopback server,
    // false for the embedded one.
    if (GetParam()) return UseLoopback();
    backend = std::make_unique<EmbeddedBackend>();
  }
};

INSTANTIATE_TEST_SUITE_P(Both, BackendTest, testing::Bool(),
                         [](const auto& a) { return a.param ? "Hosted" : "Embedded"; });

TEST_P(BackendTest, NeedsASessionAndRefusesWhatItDoesNotOffer) {
  EXPECT_EQ(ErrorOf("GetTime"), NotAuthenticated);
  EXPECT_EQ(ErrorOf("LoginWithAndroidDeviceID"), InvalidParams);
  const std::string lId = SignIn("phone");
  EXPECT_EQ(DateTime::Parse(Call("GetTime").data["Time"].AsString()), Device::UtcNow());
  // A call that exists but is closed to game clients has an error of its own.
  EXPECT_EQ(ErrorOf("CreateSharedGroup"), APINotEnabledForGameClientAccess);
  EXPECT_NE(SignIn("tablet"), lId);
  EXPECT_EQ(SignIn("phone"), lId);
}

TEST_P(BackendTest, PrivateDataStaysWithItsPlayerAndAFailedWriteLeavesNothing) {
  // The quote and the SQL in this device name must be taken as plain text. If they reached the
  // database as a statement, the writes and reads below would fail.
  const std::string lId = SignIn("x'); DROP TABLE user_data; --");
  Call("UpdateUserData", R"({"Data":{"Save":"mine"}})");
  Call("UpdateUserData", R"({"Data":{"Motto":"hello"},"Permission":"Public"})");
  // "Save" alone would be fine, but "Other" is a number instead of a string. The whole request is
  // refused, so "Save" must still be "mine" and not "half".
  EXPECT_EQ(ErrorOf("UpdateUserData", R"({"Data":{"Save":"half","Other":1}})"), InvalidParams);
  EXPECT_EQ(Call("GetUserData").data["Data"]["Save"]["Value"].AsString(), "mine");

  SignIn("stranger");
  // Another player sees only the key written with the Public permission.
  const Json lSeen = Call("GetUserData", R"({"PlayFabId":")" + lId + "\"}").data["Data"];
  EXPECT_TRUE(lSeen.Has("Motto"));
  EXPECT_FALSE(lSeen.Has("Save"));
}

TEST_P(BackendTest, AGamesAccountBelongsToOnePlayerUntilForced) {
  // The closing brace is left off so that each use can end the object itself or first add
  // ForceLink.
  const std::string lCode = R"({"ServerAuthCode":"sandbox/Sandbox Star/1")";
  EXPECT_EQ(ErrorOf("LoginWithGoogleAccount", R"({"ServerAuthCode":"forged"})"), InvalidGoogleToken);
  EXPECT_EQ(ErrorOf("LoginWithGoogleAccount", lCode + "}"), AccountNotFound);
  const std::string lFirst = SignIn("phone");
  EXPECT_EQ(ErrorOf("LinkGoogleAccount", lCode + "}"), std::nullopt);
  // Linking twice for the same player is a different error from linking what another player holds,
  // which follows below.
  EXPECT_EQ(ErrorOf("LinkGoogleAccount", lCode + "}"), AccountAlreadyLinked);
  EXPECT_EQ(Call("LoginWithGoogleAccount", lCode + "}").data["PlayFabId"].AsString(), lFirst);

  const std::string lSecond = SignIn("tablet");
  EXPECT_EQ(ErrorOf("LinkGoogleAccount", lCode + "}"), LinkedAccountAlreadyClaimed);
  EXPECT_EQ(ErrorOf("UnlinkGoogleAccount"), AccountNotLinked);
  // Forcing moves the link: the same code now signs in the tablet's player instead of the phone's.
  Call("LinkGoogleAccount", lCode + R"(,"ForceLink":true})");
  EXPECT_EQ(Call("LoginWithGoogleAccount", lCode + "}").data["PlayFabId"].AsString(), lSecond);
}

TEST_P(BackendTest, TheLeaderboardCentresOnThePlayerAndStartsAfreshEachWeek) {
  SignIn("phone");
  Call("UpdateUserTitleDisplayName", R"({"DisplayName":"Ada"})");
  Call("UpdatePlayerStatistics", R"({"Statistics":[{"StatisticName":"pops","Value":50}]})");
  const std::string lRequest = R"({"StatisticName":"pops","MaxResultsCount":3})";
  const std::vector<Json> lRows = Call("GetLeaderboardAroundPlayer", lRequest).data["Leaderboard"].Items();
  // With three rows, the player is in the middle, with one neighbour above and one below. The
  // positions are consecutive, so the last is the first plus 2.
  ASSERT_EQ(lRows.size(), 3);
  EXPECT_EQ(lRows[1]["DisplayName"].AsString(), "Ada");
  EXPECT_GE(lRows[0]["StatValue"].AsInt(), 50);
  EXPECT_EQ(lRows[2]["Position"].AsInt(), lRows[0]["Position"].AsInt() + 2);

  // Seven days always reach the next week, whatever today's weekday, so the 50 pops no longer
  // count.
  Environment::Current().simulatedNow = Device::UtcNow().AddDays(7);
  EXPECT_EQ(Call("GetLeaderboardAroundPlayer", lRequest).data["Leaderboard"].Items().back()["StatValue"].AsInt(), 0);
}

TEST_P(BackendTest, TheInboxScriptsAddMessages) {
  const std::string lId = SignIn("phone");
  // The function name doubles as the message id, so the inbox text shows later which script wrote
  // to it.
  const auto lRun = [&](const std::string& aFunction, const std::string& aPlayer) {
    return ErrorOf(
        "ExecuteCloudScript",
        fmt::format(
            R"({{"FunctionName":"{0}","FunctionParameter":{{"playFabId":"{1}","messages":[{{"messageId":"{0}"}}]}}}})",
            aFunction, aPlayer));
  };
  EXPECT_EQ(lRun("AddInboxMessage", lId), std::nullopt);
  // A player can add only to their own inbox.
  EXPECT_EQ(lRun("AddInboxMessage", "someone"), InvalidParams);
  EXPECT_EQ(lRun("AddMessageToTitleData", ""), std::nullopt);
  EXPECT_EQ(lRun("Other", ""), CloudScriptNotFound);
  EXPECT_THAT(Call("GetUserData").data["Data"]["Inbox"]["Value"].AsString(), testing::HasSubstr("AddInboxMessage"));
  // The new message joins those already in the title's inbox and must not replace them.
  EXPECT_THAT(Call("GetTitleData").data["Data"]["Inbox"].AsString(),
              testing::AllOf(testing::HasSubstr("AddMessageToTitleData"), testing::HasSubstr("weekly_thanks")));
}

TEST_F(BackendFixture, TheClientSurvivesNonsenseAndAnAbsentServer) {
  UseLoopback();
  title->cannedBody = "<html>";
  EXPECT_EQ(ErrorOf("LoginWithAndroidDeviceID", R"({"CreateAccount":true,"AndroidDeviceId":"a"})"), JsonParseError);
  // This is well-formed JSON, but the digits alone reach the size limit and the wrapping goes past
  // it, so only the length can be the reason for the refusal.
  title->cannedBody = R"({"data":{"Time":")" + std::string(HostedBackend::kLargestAnswer, '9') + "\"}}";
  EXPECT_EQ(ErrorOf("GetTime"), JsonParseError);
  // Nothing is expected to listen on port 1, so the connection itself fails.
  backend = std::make_unique<HostedBackend>("http://127.0.0.1:1");
  EXPECT_EQ(ErrorOf("GetTime"), ServiceUnavailable);
  EXPECT_EQ(HostedBackend::AddressOf("evil.example/"), "");
}

// The content files of the embedded backend are held to the bound that a download from the web is held to.
TEST_F(BackendFixture, AContentFileLargerThanItsBoundIsRefused) {
  const auto lFetch = [&](int64_t aLargest) {
    std::optional<HttpResponse> lResponse;
    ContentDownload::Fetch(std::string(ContentDownload::kEmbeddedScheme) + "Marketing/runway.png", aLargest,
                           {this, [&](const HttpResponse& a) { lResponse = a; }});
    while (!lResponse) runtime->Step(0);
    return *lResponse;
  };
  // The first fetch has ample room, 1 MiB, and serves to learn the file's real size. A bound of
  // exactly that size must pass and one byte less must fail.
  const HttpResponse lWhole = lFetch(int64_t{1} << 20);
  ASSERT_TRUE(lWhole.IsSuccess());
  const auto lSize = std::ssize(lWhole.body);
  EXPECT_EQ(lFetch(lSize).body, lWhole.body);
  const HttpResponse lRefused = lFetch(lSize - 1);
  EXPECT_FALSE(lRefused.IsSuccess());
  EXPECT_TRUE(lRefused.tooLarge);
  EXPECT_EQ(lRefused.error, fmt::format("The answer is larger than {} bytes", lSize - 1));
  // A refused file leaves no partial body that a caller could take for content.
  EXPECT_EQ(lRefused.body, "");
}

TEST_F(BackendFixture, ADamagedDatabaseIsSetAsideAndAForgedTicketRefused) {
  // Written before the backend is made, since that is when it opens the file. Such bytes are no
  // SQLite database, so the file is renamed and a new one started, in which signing in works.
  dataFolder.Write("backend-live.sqlite", std::string(4096, 'x'));
  backend = std::make_unique<EmbeddedBackend>();
  EXPECT_NE(SignIn("phone"), "");
  EXPECT_TRUE(Files().Exists(dataFolder.Path() + "/backend-live.sqlite.damaged"));
  EXPECT_EQ(EmbeddedBackend().Handle("GetTime", Json::Object(), "forged").error.value().code, InvalidSessionTicket);
}

}  // namespace
}  // namespace zyla
