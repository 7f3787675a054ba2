#pragma once

#include <sqlite3.h>

#include <string>

#include "engine/data/Store.h"

// The store's file as others see it: another launch, or another program that holds it.

// What another launch finds in the file, as a text such as "gold=3 life=2", each value cut to its first six letters.
inline std::string foundIn(const std::string& file) {
    const engine::Store store(file);
    std::string found;
    for (const auto& [key, value] : store.all()) found += (found.empty() ? "" : " ") + key + "=" + value.substr(0, 6);
    return found;
}

// Another program's connection that holds the file's write lock until release(): others may still read it.
class WriteLock {
public:
    explicit WriteLock(const std::string& file) {
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() { release(); }
    void release() {
        sqlite3_close_v2(other);  // which ends the transaction
        other = nullptr;
    }

private:
    sqlite3* other = nullptr;
};
