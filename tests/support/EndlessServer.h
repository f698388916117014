// A web server on loopback whose every answer runs on without end, as a broken or hostile server's can.
#pragma once

#include <httplib.h>

#include <future>
#include <string>

namespace zyla {

// Sends bytes until the client hangs up.
void AnswerWithoutEnd(httplib::Response& aResponse);

class EndlessServer {
 public:
  EndlessServer();
  ~EndlessServer();
  EndlessServer(const EndlessServer&) = delete;
  EndlessServer& operator=(const EndlessServer&) = delete;

  std::string address;  // "http://127.0.0.1:<port>"

 private:
  httplib::Server server;
  std::future<void> serving;
};

}  // namespace zyla
