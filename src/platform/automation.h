// Creating automation objects.
#pragma once

#include <memory>
#include <string_view>

#include "word/object_model.h"

namespace wl::automation {

// The description of the failure when an application object cannot be created at all.
inline constexpr char16_t kCantCreateObject[] = u"ActiveX component can't create object";

// Creates a new application object of the given class. Throws wl::Failure; when the class
// is not there to create, the description is kCantCreateObject.
std::shared_ptr<word::Application> CreateApplication(std::u16string_view classId);

}  // namespace wl::automation
