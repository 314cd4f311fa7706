#include "platform/qt/focus.h"

#include <QEventLoop>
#include <QSocketNotifier>

#include "platform/qt/event_loop.h"
#include "platform/text.h"

namespace wl::qt {

Focus::Focus() = default;
Focus::~Focus() = default;

std::vector<std::string> Focus::WindowClass() {
  return connection_.FocusedClass();
}

// An owner that never answers costs the time limit.
std::optional<x11::FocusConnection::Answer> Focus::AskPrimary(x11::FocusConnection::Owner owner) {
  if (!connection_.RequestPrimaryText(owner)) return std::nullopt;
  QEventLoop loop;
  QSocketNotifier answers(connection_.Descriptor(), QSocketNotifier::Read);
  const auto answered = [this] { return connection_.TakePrimaryText().has_value(); };
  QObject::connect(&answers, &QSocketNotifier::activated, &loop, [&] {
    if (answered()) loop.quit();
  });
  if (!BlockUntil(loop, kSelectionRequestTimeout, answered)) return std::nullopt;
  return connection_.TakePrimaryText();
}

std::u16string Focus::SelectedText() {
  const auto answer = AskPrimary(x11::FocusConnection::Owner::Anyone);
  return answer ? Utf16(answer->text) : std::u16string();
}

// A refusal or a text in pieces tells nothing: the caller copies the selection instead.
std::optional<std::u16string> Focus::OwnSelection() {
  const auto answer = AskPrimary(x11::FocusConnection::Owner::KeyWindowsClient);
  if (!answer || !answer->whole) return std::nullopt;
  return Utf16(answer->text);
}

}  // namespace wl::qt
