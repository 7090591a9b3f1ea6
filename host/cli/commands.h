// The commands of maxhost. Each takes the arguments after its name and returns the exit
// status; errors of the host itself are thrown as HostError.
#pragma once
#include <string>
#include <vector>

namespace maxhost::cli {

int RunExport(const std::vector<std::string>& args);
int RunUtility(const std::vector<std::string>& args);
int RunMaterial(const std::vector<std::string>& args);
int RunList(const std::vector<std::string>& args);

const char* UsageText();

}  // namespace maxhost::cli
