#pragma once

#include <string>

// What the figures were taken on: processor, cores, memory, and the renderer that the engine reported
// in a run's log.
std::string describeMachine(const std::string& engineLog);
