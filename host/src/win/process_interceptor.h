// Shared access to the process interceptor, which lives with the other records.
#pragma once
#include <maxhost/records.h>

namespace maxhost::win {

const std::function<DWORD(const ProcessRecord&)>& ProcessInterceptor();

}  // namespace maxhost::win
