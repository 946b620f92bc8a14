#pragma once
// The texts a run builds around its fixed messages: names put into them, and
// the detail that says where the file is and why a step failed, which every
// host shows apart from the fixed text (see RunHost::ShowDetailedMessage).
#include <initializer_list>
#include <string>
#include <string_view>

namespace rowsmith {

// `pattern` with each "%s" in turn replaced by the next of `names` (UTF-8).
std::string WithNames(std::string_view pattern, std::initializer_list<std::string_view> names);

// "<name>: <the system's reason for error>", or the name alone when the
// reason is not known (error 0).
std::string FailureDetail(std::string_view name, int error);

// The partial file a failed or cancelled run leaves at `nativePath`, named with
// its size; empty when no regular file is there (a device, a pipe, or a file
// removed during the run).
std::string KeptFileDetail(const std::string& nativePath);

}  // namespace rowsmith
