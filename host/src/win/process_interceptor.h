// Shared access to the process listener and interceptor, which live with the other records.
#pragma once
#include <maxhost/records.h>

namespace maxhost::win {

const std::function<void(const ProcessRecord&)>& ProcessListener();
const std::function<DWORD(const ProcessRecord&)>& ProcessInterceptor();

}  // namespace maxhost::win
