#pragma once

#include <functional>

namespace tarsel {

class Button;
class Component;

// Makes a tap on the button play the click and then run the action, for as long as the owner lives.
void OnTap(Button& button, Component* owner, std::function<void()> action);

}  // namespace tarsel
