#include "platform/wayland/clipboard.h"

#include <fcntl.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <csignal>
#include <string_view>

#include "platform/failure.h"
#include "platform/qt/event_loop.h"
#include "platform/text.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"

namespace wl::wayland {
namespace {

// The names programs ask text by, the one we read first.
constexpr std::array<std::string_view, 5> kTextTypes = {
    "text/plain;charset=utf-8", "UTF8_STRING", "text/plain", "TEXT", "STRING"};

// The mark that clipboard managers honour: content they do not record.
constexpr char kManagerHint[] = "x-kde-passwordManagerHint";

Clipboard& Of(void* data) {
  return *static_cast<Clipboard*>(data);
}

const zwlr_data_control_device_v1_listener kDeviceListener = {
    .data_offer = [](void* data, zwlr_data_control_device_v1*,
                     zwlr_data_control_offer_v1* offer) { Of(data).OnDataOffer(offer); },
    .selection = [](void* data, zwlr_data_control_device_v1*,
                    zwlr_data_control_offer_v1* offer) { Of(data).OnSelection(offer); },
    .finished = [](void*, zwlr_data_control_device_v1*) {},
    .primary_selection = [](void* data, zwlr_data_control_device_v1*,
                            zwlr_data_control_offer_v1* offer) {
      Of(data).OnPrimarySelection(offer);
    },
};

const zwlr_data_control_offer_v1_listener kOfferListener = {
    .offer = [](void* data, zwlr_data_control_offer_v1* offer,
                const char* type) { Of(data).OnOfferType(offer, type); },
};

const zwlr_data_control_source_v1_listener kSourceListener = {
    .send = [](void* data, zwlr_data_control_source_v1* source, const char* type,
               int32_t fd) { Of(data).OnSend(source, type, fd); },
    .cancelled = [](void* data, zwlr_data_control_source_v1* source) {
      Of(data).OnCancelled(source);
    },
};

// A file descriptor closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

const ClipboardSnapshot::Format* TextFormat(const ClipboardSnapshot& content) {
  for (const std::string_view type : kTextTypes) {
    for (const auto& format : content.formats) {
      if (format.name == type) return &format;
    }
  }
  return nullptr;
}

bool IsTextType(std::string_view type) {
  return std::find(kTextTypes.begin(), kTextTypes.end(), type) != kTextTypes.end();
}

}  // namespace

// What we put on the clipboard, served from memory to each program that reads it.
struct Clipboard::Source {
  zwlr_data_control_source_v1* proxy;
  ClipboardSnapshot content;
  bool temporary;  // a paste's text, whose fetches are counted
  ~Source() { zwlr_data_control_source_v1_destroy(proxy); }
};

// One reader's copy of our data, written as fast as the reader takes it, without blocking.
class Clipboard::Delivery {
 public:
  Delivery(int fd, std::vector<uint8_t> data) : fd_(fd), data_(std::move(data)) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
  }
  ~Delivery() {
    notifier_.reset();
    close(fd_);
  }
  QSocketNotifier& Notifier() { return *notifier_; }
  // Whether it is over: all written, or the reader gone.
  bool WriteMore() {
    while (written_ < data_.size()) {
      const ssize_t n = write(fd_, data_.data() + written_, data_.size() - written_);
      if (n > 0) {
        written_ += static_cast<size_t>(n);
      } else {
        return !(n < 0 && (errno == EAGAIN || errno == EINTR));
      }
    }
    return true;
  }

 private:
  int fd_;
  std::vector<uint8_t> data_;
  size_t written_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
};

Clipboard::Clipboard(Connection& connection) : connection_(connection) {
  // A reader that closes its pipe early must not end the program: the write then fails with
  // EPIPE instead. Pipes, unlike sockets, have no per-call flag for it.
  std::signal(SIGPIPE, SIG_IGN);
  device_ = zwlr_data_control_manager_v1_get_data_device(connection_.DataControl(),
                                                         connection_.Seat());
  zwlr_data_control_device_v1_add_listener(device_, &kDeviceListener, this);
  connection_.Roundtrip();  // the clipboard's present content
}

Clipboard::~Clipboard() {
  deliveries_.clear();
  source_.reset();
  replaced_.clear();
  for (const auto& [offer, types] : offers_) zwlr_data_control_offer_v1_destroy(offer);
  zwlr_data_control_device_v1_destroy(device_);
  connection_.Flush();
}

void Clipboard::OnDataOffer(zwlr_data_control_offer_v1* offer) {
  offers_[offer];
  zwlr_data_control_offer_v1_add_listener(offer, &kOfferListener, this);
}

void Clipboard::OnOfferType(zwlr_data_control_offer_v1* offer, const char* type) {
  offers_[offer].emplace_back(type);
}

void Clipboard::DropOffer(zwlr_data_control_offer_v1* offer) {
  if (!offer) return;
  offers_.erase(offer);
  zwlr_data_control_offer_v1_destroy(offer);
}

// Every change counts, ours included.
void Clipboard::OnSelection(zwlr_data_control_offer_v1* offer) {
  if (selection_ != offer) DropOffer(selection_);
  selection_ = offer;
  ++changes_;
  for (QEventLoop* wait : readWaits_) wait->quit();
  if (changeListener_) changeListener_();
}

void Clipboard::OnPrimarySelection(zwlr_data_control_offer_v1* offer) {
  if (primary_ != offer) DropOffer(primary_);
  primary_ = offer;
  ++primaryChanges_;
}

Clipboard::Source* Clipboard::SourceOf(const zwlr_data_control_source_v1* proxy) {
  if (source_ && source_->proxy == proxy) return source_.get();
  for (const auto& replaced : replaced_) {
    if (replaced->proxy == proxy) return replaced.get();
  }
  return nullptr;
}

void Clipboard::CountRead() {
  ++reads_;
  for (QEventLoop* wait : readWaits_) wait->quit();
}

bool Clipboard::AwaitRead(uint64_t since, double seconds) {
  const uint64_t changes = changes_;
  QEventLoop loop;
  readWaits_.push_back(&loop);
  qt::BlockUntil(loop, seconds, [&] { return reads_ != since || changes_ != changes; });
  readWaits_.pop_back();
  return reads_ != since;
}

// A source that we replaced still serves whoever asked before the compositor told it so.
void Clipboard::OnSend(zwlr_data_control_source_v1* proxy, const char* type, int fd) {
  const Source* source = SourceOf(proxy);
  if (!source) {
    close(fd);
    return;
  }
  if (source->temporary && IsTextType(type)) CountRead();
  const auto& formats = source->content.formats;
  const auto format = std::find_if(formats.begin(), formats.end(),
                                   [type](const auto& f) { return f.name == type; });
  auto delivery = std::make_unique<Delivery>(
      fd, format == formats.end() ? std::vector<uint8_t>() : format->data);
  if (delivery->WriteMore()) return;
  Delivery* waiting = delivery.get();
  QObject::connect(&waiting->Notifier(), &QSocketNotifier::activated, [this, waiting] {
    if (!waiting->WriteMore()) return;
    std::erase_if(deliveries_, [waiting](const auto& d) { return d.get() == waiting; });
  });
  deliveries_.push_back(std::move(delivery));
}

// Someone else has set the clipboard, or we did: what we had there is no longer read.
void Clipboard::OnCancelled(zwlr_data_control_source_v1* source) {
  if (source_ && source_->proxy == source) source_.reset();
  std::erase_if(replaced_, [source](const auto& replaced) { return replaced->proxy == source; });
}

// Reads until the owner closes the pipe; a pause of more than kClipboardReadTimeout without a
// byte ends the read without a result.
std::optional<std::vector<uint8_t>> Clipboard::Receive(zwlr_data_control_offer_v1* offer,
                                                       const std::string& type) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return std::nullopt;
  const Descriptor readEnd(fds[0]);
  zwlr_data_control_offer_v1_receive(offer, type.c_str(), fds[1]);
  close(fds[1]);
  connection_.Flush();

  std::vector<uint8_t> data;
  bool ended = false;
  bool progressed = false;
  QEventLoop loop;
  QSocketNotifier readable(readEnd.Get(), QSocketNotifier::Read);
  QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
    uint8_t chunk[65536];
    for (;;) {
      const ssize_t n = read(readEnd.Get(), chunk, sizeof chunk);
      if (n > 0) {
        data.insert(data.end(), chunk, chunk + n);
        progressed = true;
        continue;
      }
      if (n == 0 || (errno != EAGAIN && errno != EINTR)) ended = true;
      if (n == 0 || errno != EINTR) break;
    }
    if (ended || progressed) loop.quit();
  });
  while (!ended) {
    progressed = false;
    if (!qt::BlockUntil(loop, kClipboardReadTimeout, [&] { return ended || progressed; })) {
      return std::nullopt;
    }
  }
  return data;
}

std::u16string Clipboard::Text() {
  connection_.Roundtrip();
  if (source_) {
    const auto* text = TextFormat(source_->content);
    return text ? Utf16({reinterpret_cast<const char*>(text->data.data()), text->data.size()})
                : std::u16string();
  }
  return TextOf(selection_).value_or(std::u16string());
}

std::optional<std::u16string> Clipboard::PrimaryText() {
  return TextOf(primary_);
}

// In the first text type the owner offers; empty when it offers none.
std::optional<std::u16string> Clipboard::TextOf(zwlr_data_control_offer_v1* offer) {
  if (!offer) return std::nullopt;
  const std::vector<std::string> types = offers_[offer];
  for (const std::string_view wanted : kTextTypes) {
    if (std::find(types.begin(), types.end(), wanted) == types.end()) continue;
    const auto data = Receive(offer, std::string(wanted));
    if (!data) return std::nullopt;
    return Utf16({reinterpret_cast<const char*>(data->data()), data->size()});
  }
  return std::u16string();
}

namespace {

ClipboardSnapshot TextContent(const std::u16string& text) {
  const std::string utf8 = Utf8(text);
  ClipboardSnapshot content;
  for (const std::string_view type : kTextTypes) {
    content.formats.push_back({std::string(type), {utf8.begin(), utf8.end()}});
  }
  return content;
}

}  // namespace

void Clipboard::SetText(const std::u16string& text) {
  Publish(TextContent(text), false);
}

void Clipboard::SetTemporaryText(const std::u16string& text) {
  ClipboardSnapshot content = TextContent(text);
  const std::string_view secret = "secret";
  content.formats.push_back({kManagerHint, {secret.begin(), secret.end()}});
  Publish(content, true);
}

// Every type the owner offers, in its order. The first read that fails, or a change of the
// clipboard meanwhile, ends the save with what was read until then.
ClipboardSnapshot Clipboard::Save() {
  connection_.Roundtrip();
  if (source_) return source_->content;
  ClipboardSnapshot saved;
  if (!selection_) return saved;
  zwlr_data_control_offer_v1* const offer = selection_;
  const uint64_t changes = changes_;
  const std::vector<std::string> types = offers_[offer];
  for (const std::string& type : types) {
    auto data = Receive(offer, type);
    if (!data || changes_ != changes) break;
    saved.formats.push_back({type, std::move(*data)});
  }
  return saved;
}

void Clipboard::Restore(const ClipboardSnapshot& snapshot) {
  Publish(snapshot, false);
}

// The new source replaces ours on the clipboard, and the old one is kept until the compositor
// cancels it: a program may have asked for its data just before (the compositor's cancel
// follows every such request). An empty content empties the clipboard.
void Clipboard::Publish(const ClipboardSnapshot& content, bool temporary) {
  if (source_) replaced_.push_back(std::move(source_));
  if (content.formats.empty()) {
    zwlr_data_control_device_v1_set_selection(device_, nullptr);
  } else {
    auto* proxy = zwlr_data_control_manager_v1_create_data_source(connection_.DataControl());
    source_.reset(new Source{proxy, content, temporary});
    zwlr_data_control_source_v1_add_listener(proxy, &kSourceListener, this);
    for (const auto& format : content.formats) {
      zwlr_data_control_source_v1_offer(proxy, format.name.c_str());
    }
    zwlr_data_control_device_v1_set_selection(device_, proxy);
  }
  connection_.Roundtrip();  // counted as changed before the caller reads the count
}

}  // namespace wl::wayland
