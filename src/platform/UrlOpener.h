#pragma once
// Opens an address in the desktop's browser.
#include <functional>
#include <string>

namespace frb {

bool openUrl(const std::string& url);
// Replaces the browser (tests record the address); an empty function restores it.
void setUrlOpener(std::function<bool(const std::string&)> opener);

}  // namespace frb
