#pragma once

#include <jni.h>

#include "engine/platform/Host.h"

namespace engine {

// The host that lives in a Java virtual machine. It leaves no exception pending and no local reference behind.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM* virtualMachine) : machine(virtualMachine) {}

    bool call(const HostCall& call) override;

private:
    JavaVM* machine;
};

}  // namespace engine
