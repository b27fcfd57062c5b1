/*
 * Keeps reported calls and online parameters in process-wide memory, with one mutex guarding the
 * writes and the parameter reads. Calls pile up in order until reset, which clears both stores
 * under a single lock.
 */
#include "shell/AnalyticsClient.h"

#include <mutex>

namespace {
std::mutex g_lock;
std::vector<AnalyticsClient::Call> g_calls;
std::map<std::string, std::string> g_parameters;
}  // namespace

void AnalyticsClient::report(const std::string& operation, const std::vector<Arg>& args) {
    std::lock_guard<std::mutex> g(g_lock);
    g_calls.push_back({operation, args});
}

const std::vector<AnalyticsClient::Call>& AnalyticsClient::calls() { return g_calls; }

void AnalyticsClient::setParameter(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> g(g_lock);
    g_parameters[key] = value;
}

// Returns a copy, so the result outlives a later change. A key set to an empty string yields that
// string, not the fallback; hasParameter tells the cases apart.
std::string AnalyticsClient::parameter(const std::string& key, const std::string& fallback) {
    std::lock_guard<std::mutex> g(g_lock);
    auto it = g_parameters.find(key);
    return it == g_parameters.end() ? fallback : it->second;
}

bool AnalyticsClient::hasParameter(const std::string& key) {
    std::lock_guard<std::mutex> g(g_lock);
    return g_parameters.count(key) != 0;
}

std::string AnalyticsClient::uid() { return "analytics-uid-1"; }

void AnalyticsClient::reset() {
    std::lock_guard<std::mutex> g(g_lock);
    g_calls.clear();
    g_parameters.clear();
}
