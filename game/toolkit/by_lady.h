#pragma once

namespace game {

// Runs the member of `self` made for mother `lady` (1..4); any other value runs none.
template <class T>
void runForLady(T& self, int lady, void (T::*const (&members)[4])()) {
    if (lady >= 1 && lady <= 4) (self.*members[lady - 1])();
}

}  // namespace game
