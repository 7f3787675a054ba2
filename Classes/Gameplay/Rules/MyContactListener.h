#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <vector>

#include "Classes/Objects/b2Sprite.h"

struct MyContact {
    b2Fixture* fixtureA;
    b2Fixture* fixtureB;

    // Whichever of the two objects has this node tag; null when neither has.
    b2Sprite* tagged(int tag) const {
        for (b2Fixture* fixture : {fixtureA, fixtureB}) {
            b2Sprite* object = b2Sprite::of(fixture->GetBody());
            if (object && object->tag() == tag) return object;
        }
        return nullptr;
    }
    bool operator==(const MyContact&) const = default;
};

// Bodies may not be changed while their world is stepped, so the rules read its contacts afterwards.
class MyContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { contacts.push_back(pairOf(contact)); }
    void EndContact(b2Contact* contact) override {
        const auto found = std::ranges::find(contacts, pairOf(contact));
        if (found != contacts.end()) contacts.erase(found);
    }

    std::vector<MyContact> contacts;  // begun and not yet ended, in the order in which they began

private:
    static MyContact pairOf(b2Contact* contact) { return {contact->GetFixtureA(), contact->GetFixtureB()}; }
};
