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

// An owner that never answers costs the time limit: the selection is then empty.
std::u16string Focus::SelectedText() {
  if (!connection_.RequestPrimaryText()) return {};
  QEventLoop loop;
  QSocketNotifier answers(connection_.Descriptor(), QSocketNotifier::Read);
  const auto answered = [this] { return connection_.TakePrimaryText().has_value(); };
  QObject::connect(&answers, &QSocketNotifier::activated, &loop, [&] {
    if (answered()) loop.quit();
  });
  if (!BlockUntil(loop, kSelectionRequestTimeout, answered)) return {};
  return Utf16(*connection_.TakePrimaryText());
}

}  // namespace wl::qt
