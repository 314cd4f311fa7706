#include "platform/win32/automation.h"

#include <memory>
#include <vector>

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/win32.h"

#include <objbase.h>
#include <oleauto.h>

namespace wl::win32 {
namespace {

// The description of the failure when the application object cannot be created at all.
constexpr char16_t kCantCreateObject[] = u"ActiveX component can't create object";

// A VARIANT that clears itself.
struct Value {
  VARIANT v;
  Value() { VariantInit(&v); }
  ~Value() { VariantClear(&v); }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
};

BSTR MakeBstr(const std::u16string& text) {
  BSTR bstr = SysAllocStringLen(Wide(text), static_cast<UINT>(text.size()));
  if (!bstr) throw Failure(u"Not enough memory for a text for the word processor");
  return bstr;
}

std::u16string FromBstr(BSTR bstr) {
  return bstr ? FromWide(bstr, SysStringLen(bstr)) : std::u16string();
}

// Arguments keep their exact types: an omitted one is the error value "parameter not
// found", integers keep their width.
void Fill(VARIANT& out, const word::Variant& in) {
  struct {
    VARIANT& out;
    void operator()(word::Missing) const {
      out.vt = VT_ERROR;
      out.scode = DISP_E_PARAMNOTFOUND;
    }
    void operator()(bool b) const {
      out.vt = VT_BOOL;
      out.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
    }
    void operator()(int16_t i) const {
      out.vt = VT_I2;
      out.iVal = i;
    }
    void operator()(int32_t i) const {
      out.vt = VT_I4;
      out.lVal = i;
    }
    void operator()(const std::u16string& s) const {
      out.vt = VT_BSTR;
      out.bstrVal = MakeBstr(s);
    }
  } visitor{out};
  std::visit(visitor, in);
}

void FreeTexts(EXCEPINFO& info) {
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  info = EXCEPINFO{};
}

// The server's own description of a failure, or one of ours where it gives none.
std::u16string Describe(HRESULT status, EXCEPINFO& info, const std::u16string& member) {
  std::u16string description;
  if (status == DISP_E_EXCEPTION) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    description = FromBstr(info.bstrDescription);
    if (description.empty() && FAILED(info.scode)) status = info.scode;
  }
  FreeTexts(info);
  if (!description.empty()) return description;
  switch (status) {
    case DISP_E_UNKNOWNNAME:
    case DISP_E_MEMBERNOTFOUND:
      return u"Object doesn't support this property or method: " + member;
    case DISP_E_TYPEMISMATCH:
    case DISP_E_BADVARTYPE:
      return u"Type mismatch in an argument of " + member;
    case DISP_E_BADPARAMCOUNT:
    case DISP_E_PARAMNOTOPTIONAL:
      return u"Wrong number of arguments for " + member;
    case RPC_E_DISCONNECTED:
    case RPC_E_SERVER_DIED:
    case RPC_E_SERVER_DIED_DNE:
    case static_cast<HRESULT>(0x800706BA):  // the RPC server is unavailable
      return u"The word processor has gone away (" + member + u")";
    default:
      return u"The word processor failed at " + member + u": " +
             SystemMessage(static_cast<DWORD>(status)) + u" (" +
             Hex(static_cast<uint32_t>(status)) + u")";
  }
}

// A reference to one automation object, released when it goes.
class Object {
 public:
  Object(IDispatch* dispatch, std::u16string name) : dispatch_(dispatch), name_(std::move(name)) {}
  ~Object() {
    if (dispatch_) dispatch_->Release();
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Reads a property or calls a method, with the arguments in their written order.
  void Call(const char16_t* member, const std::vector<word::Variant>& args, VARIANT* result) {
    Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, result);
  }
  void Put(const char16_t* member, const word::Variant& value) {
    Invoke(member, DISPATCH_PROPERTYPUT, {value}, nullptr);
  }

  std::unique_ptr<Object> GetObject(const char16_t* member,
                                    const std::vector<word::Variant>& args = {}) {
    Value result;
    Call(member, args, &result.v);
    IDispatch* dispatch = nullptr;
    if (result.v.vt == VT_DISPATCH && result.v.pdispVal) {
      dispatch = result.v.pdispVal;
      dispatch->AddRef();
    } else if (result.v.vt == VT_UNKNOWN && result.v.punkVal) {
      result.v.punkVal->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    }
    if (!dispatch) throw Failure(u"Object variable not set: " + Qualified(member) + u" gave none");
    return std::make_unique<Object>(dispatch, std::u16string(member));
  }

  std::u16string GetText(const char16_t* member, const std::vector<word::Variant>& args = {}) {
    Value result;
    Call(member, args, &result.v);
    if (FAILED(VariantChangeType(&result.v, &result.v, 0, VT_BSTR))) {
      throw Failure(u"Type mismatch: " + Qualified(member) + u" gave no text");
    }
    return FromBstr(result.v.bstrVal);
  }

  int32_t GetLong(const char16_t* member) {
    Value result;
    Call(member, {}, &result.v);
    if (FAILED(VariantChangeType(&result.v, &result.v, 0, VT_I4))) {
      throw Failure(u"Type mismatch: " + Qualified(member) + u" gave no number");
    }
    return result.v.lVal;
  }

 private:
  std::u16string Qualified(const char16_t* member) const { return name_ + u"." + member; }

  void Invoke(const char16_t* member, WORD flags, const std::vector<word::Variant>& args,
              VARIANT* result) {
    const std::u16string memberName = Qualified(member);
    DISPID id = 0;
    auto* name = const_cast<LPOLESTR>(reinterpret_cast<const wchar_t*>(member));
    HRESULT status = dispatch_->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(status)) {
      EXCEPINFO none{};
      throw Failure(Describe(status, none, memberName));
    }
    // IDispatch takes the arguments last one first.
    std::vector<Value> values(args.size());
    std::vector<VARIANT> reversed(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
      Fill(values[i].v, args[i]);
      reversed[args.size() - 1 - i] = values[i].v;
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags == DISPATCH_PROPERTYPUT) {
      params.rgdispidNamedArgs = &putId;
      params.cNamedArgs = 1;
    }
    EXCEPINFO info{};
    UINT argumentInError = 0;
    status = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &info,
                               &argumentInError);
    if (FAILED(status)) throw Failure(Describe(status, info, memberName));
    FreeTexts(info);  // what a server may have left in it after a success
  }

  IDispatch* dispatch_;
  std::u16string name_;
};

// The first dimension of an array, element by element, as text.
word::TextArray ReadTextArray(VARIANT& value, const std::u16string& member) {
  if (!(value.vt & VT_ARRAY)) throw Failure(u"Type mismatch: " + member + u" gave no array");
  SAFEARRAY* array = (value.vt & VT_BYREF) ? *value.pparray : value.parray;
  const VARTYPE type = value.vt & VT_TYPEMASK;
  const UINT dims = array ? SafeArrayGetDim(array) : 0;
  if (dims == 0) throw Failure(u"Type mismatch: " + member + u" gave no array");
  // Indices go rightmost dimension first; the others stay at their lower bounds.
  std::vector<LONG> indices(dims);
  for (UINT d = 1; d <= dims; ++d) SafeArrayGetLBound(array, d, &indices[dims - d]);
  LONG lower = 0, upper = -1;
  SafeArrayGetLBound(array, 1, &lower);
  SafeArrayGetUBound(array, 1, &upper);

  word::TextArray list{static_cast<int32_t>(lower), {}};
  for (LONG i = lower; i <= upper; ++i) {
    indices[dims - 1] = i;
    Value element;
    HRESULT status;
    if (type == VT_VARIANT) {
      status = SafeArrayGetElement(array, indices.data(), &element.v);
    } else if (type == VT_BSTR || SafeArrayGetElemsize(array) <= sizeof(LONGLONG)) {
      element.v.vt = type;
      status = SafeArrayGetElement(array, indices.data(), &element.v.llVal);
      if (FAILED(status)) element.v.vt = VT_EMPTY;
    } else {
      status = DISP_E_BADVARTYPE;
    }
    if (FAILED(status) || FAILED(VariantChangeType(&element.v, &element.v, 0, VT_BSTR))) {
      throw Failure(u"Type mismatch: an element of " + member + u" is no text");
    }
    list.elements.push_back(FromBstr(element.v.bstrVal));
  }
  return list;
}

// --- The members of the object model --------------------------------------------------

class ComRange : public word::Range {
 public:
  explicit ComRange(std::unique_ptr<Object> range) : range_(std::move(range)) {}
  std::u16string Text() override { return range_->GetText(u"Text"); }
  void SetText(const std::u16string& text) override { range_->Put(u"Text", text); }
  // The server's dialog may take the foreground from us (it runs in another process); when it
  // has closed, the window that had the foreground before gets it back.
  void CheckSynonyms() override {
    HWND previous = GetForegroundWindow();
    AllowSetForegroundWindow(ASFW_ANY);
    range_->Call(u"CheckSynonyms", {}, nullptr);
    if (previous && IsWindow(previous) && GetForegroundWindow() != previous) {
      SetForegroundWindow(previous);
    }
  }

 private:
  std::unique_ptr<Object> range_;
};

class ComDocument : public word::Document {
 public:
  explicit ComDocument(std::unique_ptr<Object> document) : document_(std::move(document)) {}
  std::unique_ptr<word::Range> Range(const word::Variant& start,
                                     const word::Variant& end) override {
    return std::make_unique<ComRange>(document_->GetObject(u"Range", {start, end}));
  }
  void Close(const word::Variant& saveChanges, const word::Variant& originalFormat,
             const word::Variant& routeDocument) override {
    document_->Call(u"Close", {saveChanges, originalFormat, routeDocument}, nullptr);
  }

 private:
  std::unique_ptr<Object> document_;
};

class ComDocuments : public word::Documents {
 public:
  explicit ComDocuments(std::unique_ptr<Object> documents) : documents_(std::move(documents)) {}
  std::shared_ptr<word::Document> Add(const word::Variant& templateName,
                                      const word::Variant& newTemplate,
                                      const word::Variant& documentType,
                                      const word::Variant& visible) override {
    return std::make_shared<ComDocument>(
        documents_->GetObject(u"Add", {templateName, newTemplate, documentType, visible}));
  }

 private:
  std::unique_ptr<Object> documents_;
};

class ComWordBasic : public word::WordBasic {
 public:
  explicit ComWordBasic(std::unique_ptr<Object> wordBasic) : wordBasic_(std::move(wordBasic)) {}
  void Invoke(const std::u16string& command) override {
    wordBasic_->Call(command.c_str(), {}, nullptr);
  }

 private:
  std::unique_ptr<Object> wordBasic_;
};

class ComSynonymInfo : public word::SynonymInfo {
 public:
  explicit ComSynonymInfo(std::unique_ptr<Object> info) : info_(std::move(info)) {}
  int32_t MeaningCount() override { return info_->GetLong(u"MeaningCount"); }
  word::TextArray SynonymList(const word::Variant& meaning) override {
    Value result;
    info_->Call(u"SynonymList", {meaning}, &result.v);
    return ReadTextArray(result.v, u"SynonymInfo.SynonymList");
  }

 private:
  std::unique_ptr<Object> info_;
};

class ComApplication : public word::Application {
 public:
  explicit ComApplication(std::unique_ptr<Object> app) : app_(std::move(app)) {}
  std::unique_ptr<word::Documents> Documents() override {
    return std::make_unique<ComDocuments>(app_->GetObject(u"Documents"));
  }
  std::unique_ptr<word::WordBasic> WordBasic() override {
    return std::make_unique<ComWordBasic>(app_->GetObject(u"WordBasic"));
  }
  void SetVisible(bool visible) override { app_->Put(u"Visible", visible); }
  std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& word,
                                                 const word::Variant& languageId) override {
    return std::make_unique<ComSynonymInfo>(app_->GetObject(u"SynonymInfo", {word, languageId}));
  }
  void Quit(const word::Variant& saveChanges, const word::Variant& originalFormat,
            const word::Variant& routeDocument) override {
    app_->Call(u"Quit", {saveChanges, originalFormat, routeDocument}, nullptr);
  }

 private:
  std::unique_ptr<Object> app_;
};

// --- Creation -------------------------------------------------------------------------

// The class is not there to create: not installed, not registered, or its server is missing.
bool ClassMissing(HRESULT status) {
  switch (status) {
    case REGDB_E_CLASSNOTREG:
    case REGDB_E_KEYMISSING:
    case CO_E_CLASSSTRING:
    case CO_E_APPNOTFOUND:
    case CO_E_DLLNOTFOUND:
    case CO_E_ERRORINDLL:
    case CO_E_BAD_PATH:
    case CLASS_E_CLASSNOTAVAILABLE:
    case E_NOINTERFACE:
    case HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND):
    case HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND):
    case HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND):
    case HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT):
      return true;
    default:
      return false;
  }
}

}  // namespace

ComApartment::ComApartment()
    : initialized_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}

ComApartment::~ComApartment() {
  if (initialized_) CoUninitialize();
}

std::shared_ptr<word::Application> CreateApplication(std::u16string_view classId) {
  const std::u16string text(classId);
  CLSID clsid;
  if (FAILED(CLSIDFromString(const_cast<LPOLESTR>(Wide(text)), &clsid))) {
    throw Failure(FailureKind::WordProcessorMissing, kCantCreateObject);
  }
  IDispatch* app = nullptr;
  const HRESULT status =
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                       reinterpret_cast<void**>(&app));
  if (FAILED(status) || !app) {
    if (ClassMissing(status)) throw Failure(FailureKind::WordProcessorMissing, kCantCreateObject);
    throw Failure(u"Can't create the word processor's application object: " +
                  SystemMessage(static_cast<DWORD>(status)) + u" (" +
                  Hex(static_cast<uint32_t>(status)) + u")");
  }
  return std::make_shared<ComApplication>(std::make_unique<Object>(app, u"Application"));
}

}  // namespace wl::win32
