#include "platform/services.h"

#include "platform/runtime.h"
#include "platform/settings.h"

namespace platform {

Services::Services(Settings& settings) : settings_(settings) {}
Services::~Services() = default;

void Services::raise(AppEvent e) {
  auto handlers = appHandlers_;
  for (auto& h : handlers) h(e);
}

void Services::exitApp() {
  if (hasRuntime()) rt().requestQuit();
}

bool Services::browserPresent() const { return settings_.get("browser", "on") != "off"; }

void Services::openUrl(const std::string& url) {
  if (!browserPresent()) return;
  opened_.push_back(url);
  trace("browser: " + url);
}

}  // namespace platform
