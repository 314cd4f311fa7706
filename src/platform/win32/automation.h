// The word processor through COM automation: the application object is created from its
// class, and every member is called by name through IDispatch (late binding, which works
// across the word processor's versions).
#pragma once

#include <memory>
#include <string_view>

#include "word/object_model.h"

namespace wl::win32 {

// COM on the thread that creates the application, for as long as this lives: the UI thread,
// in a single-threaded apartment, so calls into an out-of-process server pump that thread's
// messages while they wait. Already initialised in another mode, the calls still work.
class ComApartment {
 public:
  ComApartment();
  ~ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialized_;
};

// Creates a new application object of the class. Throws Failure: WordProcessorMissing with
// "ActiveX component can't create object" when the class is not there to create (not
// installed, not registered, its server missing), General for any other refusal.
std::shared_ptr<word::Application> CreateApplication(std::u16string_view classId);

}  // namespace wl::win32
