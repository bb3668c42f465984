// SPDX-License-Identifier: MIT
// The system information page: card and axis counts and the card, library
// and driver versions, composed once when the page is created.
#pragma once

#include <string>

#include "vexa36demo/page_controller.h"

namespace vexa36demo {

// The information text as the library reports it now (UTF-8, CR LF line ends).
std::string composeInformation(Language language);

class SystemInformationController : public PageController {
 public:
  explicit SystemInformationController(Language language) : language_(language) {}
  void onInitDialog(View& view) override;

 private:
  Language language_;
};

}  // namespace vexa36demo
