// The network monitor's probe of a real page: where it connects, and whether.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/services.h"

namespace {

TEST(NetworkProbe, ConnectsToThePagesHostAndPort) {
  struct Case {
    const char* url;
    const char* host;
    const char* port;
  };
  // An explicit port wins; otherwise https gives 443 and the rest 80. User data and the brackets
  // round an IPv6 address are dropped. An empty port or an unclosed bracket leaves no host.
  const Case cases[] = {
      {"http://example.com/status", "example.com", "80"},
      {"https://example.com", "example.com", "443"},
      {"http://example.com:8080/a?b#c", "example.com", "8080"},
      {"https://user:pw@example.com:444/", "example.com", "444"},
      {"http://[::1]:9000/x", "::1", "9000"},
      {"http://[::1]/x", "::1", "80"},
      {"example.com/page", "example.com", "80"},
      {"http://example.com:/x", "", "80"},
      {"http://[::1/x", "", "80"},
      {"", "", "80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto [host, port] = platform::probeTarget(c.url);
    EXPECT_EQ(host, c.host);
    // Without a host there is nothing to connect to, so the port given with it is left unchecked.
    if (*c.host) {
      EXPECT_EQ(port, c.port);
    }
  }
}

TEST(NetworkProbe, ReachesAListeningHostOnly) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 from the zeroed struct, so the system picks a free one; getsockname below
  // tells which.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // No accept is needed: the system completes connections to a listening socket by itself.
  ASSERT_EQ(listen(fd, 4), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/status";
  EXPECT_TRUE(platform::pageReachable(url));
  close(fd);
  // Nothing listens there any more: refused at once.
  EXPECT_FALSE(platform::pageReachable(url));
  EXPECT_FALSE(platform::pageReachable(""));
  EXPECT_FALSE(platform::pageReachable("http://:80/"));
}

}  // namespace
