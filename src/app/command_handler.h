// Carries out the command of a control or menu item the user chose.
#pragma once

#include "platform/menu.h"

namespace wl {

class CommandHandler {
 public:
  virtual ~CommandHandler() = default;
  virtual void Execute(const MenuChoice& choice) = 0;
};

}  // namespace wl
