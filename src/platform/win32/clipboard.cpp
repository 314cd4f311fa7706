#include "platform/win32/clipboard.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/scoped_flag.h"
#include "platform/text.h"

namespace wl::win32 {
namespace {

constexpr int kOpenAttempts = 20;
constexpr DWORD kRetryMilliseconds = 10;

class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
      if (OpenClipboard(owner)) return;
      Sleep(kRetryMilliseconds);
    }
    throw Failure(u"The clipboard is in use by another program: " +
                  SystemMessage(GetLastError()));
  }
  ~OpenClipboardScope() { CloseClipboard(); }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

bool IsHandleFormat(UINT format) {
  switch (format) {
    case CF_BITMAP:
    case CF_METAFILEPICT:  // holds a metafile handle
    case CF_PALETTE:
    case CF_ENHMETAFILE:
    case CF_OWNERDISPLAY:
    case CF_DSPBITMAP:
    case CF_DSPMETAFILEPICT:
    case CF_DSPENHMETAFILE:
      return true;
    default:
      return (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST) ||
             (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST);
  }
}

// Standard formats go by number, registered ones by name (their numbers differ per session).
std::string FormatName(UINT format) {
  if (format >= 0xC000) {
    wchar_t name[256];
    const int length = GetClipboardFormatNameW(format, name, 256);
    if (length > 0) return Utf8(FromWide(name, length));
  }
  return std::to_string(format);
}

UINT FormatId(const std::string& name) {
  if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos &&
      name.size() < 6) {
    const unsigned long number = std::stoul(name);
    if (number < 0xC000) return static_cast<UINT>(number);
  }
  const std::u16string wide = Utf16(name);
  return RegisterClipboardFormatW(Wide(wide));
}

std::vector<uint8_t> CopyOut(HANDLE handle) {
  const SIZE_T size = GlobalSize(handle);
  const void* data = size ? GlobalLock(handle) : nullptr;
  if (!data) return {};
  std::vector<uint8_t> bytes(static_cast<const uint8_t*>(data),
                             static_cast<const uint8_t*>(data) + size);
  GlobalUnlock(handle);
  return bytes;
}

// Puts a copy of the bytes on the (open) clipboard; the system owns the memory afterwards.
// Returns the system's error code, 0 on success.
DWORD Put(UINT format, const void* data, size_t size) {
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
  if (!memory) return GetLastError();
  if (size) {
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
  }
  if (!SetClipboardData(format, memory)) {
    const DWORD error = GetLastError();
    GlobalFree(memory);
    return error ? error : ERROR_INVALID_DATA;
  }
  return 0;
}

void PutText(const std::u16string& text) {
  if (const DWORD error = Put(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t))) {
    throw Failure(u"Can't write the clipboard: " + SystemMessage(error));
  }
}

void Empty() {
  if (!EmptyClipboard()) {
    throw Failure(u"Can't empty the clipboard: " + SystemMessage(GetLastError()));
  }
}

constexpr wchar_t kOwnerClass[] = L"WordlarkClipboardOwner";

HWND CreateOwner(LPVOID self, WNDPROC procedure) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kOwnerClass;
  RegisterClassExW(&wc);  // fails harmlessly when a former clipboard registered it
  return CreateWindowExW(0, kOwnerClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         GetModuleHandleW(nullptr), self);
}

}  // namespace

Clipboard::Clipboard()
    : owner_(CreateOwner(this, Procedure)),
      excludeFromMonitors_(
          RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing")),
      includeInHistory_(RegisterClipboardFormatW(L"CanIncludeInClipboardHistory")),
      uploadToCloud_(RegisterClipboardFormatW(L"CanUploadToCloudClipboard")) {}

Clipboard::~Clipboard() {
  if (owner_) DestroyWindow(owner_);
}

// The owner window finds this object through its creation data.
LRESULT CALLBACK Clipboard::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Clipboard*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self) {
    switch (message) {
      case WM_RENDERFORMAT:
        if (wParam == CF_UNICODETEXT) {
          ContainFailures(u"Rendering the clipboard", [&] { self->Render(); });
        }
        return 0;
      case WM_RENDERALLFORMATS:
        ContainFailures(u"Rendering the clipboard", [&] { self->RenderBeforeExit(); });
        return 0;
      case WM_DESTROYCLIPBOARD:
        std::u16string().swap(self->temporary_);
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// A program reads our temporary text: the system holds the clipboard open for it, and the
// data goes on without opening it again.
void Clipboard::Render() {
  Put(CF_UNICODETEXT, temporary_.c_str(), (temporary_.size() + 1) * sizeof(char16_t));
  if (!readingOurOwn_) ++reads_;
}

// We end while our text is there: it stays, rendered, as long as the clipboard is still ours.
void Clipboard::RenderBeforeExit() {
  if (!OpenClipboard(owner_)) return;
  if (GetClipboardOwner() == owner_) {
    Put(CF_UNICODETEXT, temporary_.c_str(), (temporary_.size() + 1) * sizeof(char16_t));
  }
  CloseClipboard();
}

std::u16string Clipboard::Text() {
  const ScopedFlag own(readingOurOwn_);  // a text of ours that our own read renders is no paste
  OpenClipboardScope open(owner_);
  HANDLE handle = GetClipboardData(CF_UNICODETEXT);
  if (!handle) return {};
  const std::vector<uint8_t> bytes = CopyOut(handle);
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  text.resize(std::char_traits<char16_t>::length(text.c_str()));  // up to the terminating zero
  return text;
}

void Clipboard::SetText(const std::u16string& text) {
  OpenClipboardScope open(owner_);
  Empty();
  PutText(text);
}

// The marks are hints only: a system that does not know them keeps them as any other format.
void Clipboard::SetTemporaryText(const std::u16string& text) {
  OpenClipboardScope open(owner_);
  Empty();
  temporary_ = text;
  // Offered without data, the call returns no handle also when it succeeds.
  SetLastError(ERROR_SUCCESS);
  if (!SetClipboardData(CF_UNICODETEXT, nullptr) && GetLastError() != ERROR_SUCCESS) {
    throw Failure(u"Can't write the clipboard: " + SystemMessage(GetLastError()));
  }
  const DWORD no = 0;
  if (excludeFromMonitors_) Put(excludeFromMonitors_, nullptr, 0);
  if (includeInHistory_) Put(includeInHistory_, &no, sizeof no);
  if (uploadToCloud_) Put(uploadToCloud_, &no, sizeof no);
}

// Every format as it is, marks included.
ClipboardSnapshot Clipboard::Save() {
  const ScopedFlag own(readingOurOwn_);  // not a paste
  OpenClipboardScope open(owner_);
  ClipboardSnapshot snapshot;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    if (IsHandleFormat(format)) continue;
    HANDLE handle = GetClipboardData(format);
    if (!handle) continue;  // its owner could not render it
    snapshot.formats.push_back({FormatName(format), CopyOut(handle)});
  }
  return snapshot;
}

// Every format that can go back goes back; the ones that could not are named afterwards.
void Clipboard::Restore(const ClipboardSnapshot& snapshot) {
  std::u16string refused;
  {
    OpenClipboardScope open(owner_);
    Empty();
    for (const auto& format : snapshot.formats) {
      if (Put(FormatId(format.name), format.data.data(), format.data.size())) {
        refused += (refused.empty() ? u"" : u", ") + Utf16(format.name);
      }
    }
  }
  if (!refused.empty()) throw Failure(u"Can't put these formats back on the clipboard: " + refused);
}

uint64_t Clipboard::ChangeCount() {
  return GetClipboardSequenceNumber();
}

}  // namespace wl::win32
