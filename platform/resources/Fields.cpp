/*
 * Reads the attributes of one template element into typed values and object references. The Bind
 * templates fetch an attribute's text through Take, which marks it as read, and pass it to the
 * Parse overload for the type. References go through Resolve or ResolveList instead, which search
 * the object tree around the component's object. CheckAllRead must come after all the binding,
 * since it fails on whatever is still unmarked.
 */
#include "platform/resources/Fields.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/base/HexColor.h"
#include "platform/base/TypeName.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Template.h"

namespace tarsel {

// Keeps pointers only, so the element and both objects must outlive this. Every attribute starts
// as unread.
Fields::Fields(const TemplateElement& element, SceneObject& object, SceneObject& scope)
    : element_(&element), object_(&object), scope_(&scope), read_(element.attributes.size()) {}

// Each result tracks its own attributes, so checking the parent does not check these.
std::vector<Fields> Fields::Elements(std::string_view tag) const {
  std::vector<Fields> elements;
  for (const TemplateElement& child : element_->children) {
    if (child.tag == tag) elements.emplace_back(child, *object_, *scope_);
  }
  return elements;
}

// Does not mark the attribute as read; a Bind is still needed for that.
bool Fields::Has(std::string_view name) const { return element_->Find(name) != nullptr; }

bool Fields::IsObjectUnsized() const {
  return object_->SizeDelta() == Vec2{} && object_->AnchorMin() == object_->AnchorMax();
}

void Fields::Fail(const std::string& message) const { element_->Fail(message); }

void Fields::CheckAllRead() const {
  for (size_t i = 0; i < read_.size(); ++i) {
    if (read_[i]) continue;
    Fail(fmt::format("{} has no field \"{}\"", element_->tag, element_->attributes[i].name));
  }
}

const std::string* Fields::Take(std::string_view name) {
  for (size_t i = 0; i < read_.size(); ++i) {
    if (element_->attributes[i].name != name) continue;
    read_[i] = true;
    return &element_->attributes[i].value;
  }
  return nullptr;
}

// A path starting with "." or "./" stays at the component's object. Otherwise the first name is
// looked for below the object, then below each parent up to the scope, so the nearest match wins.
// For "row/icon" the rest is then sought only in the "row" that was found; if it has no "icon",
// the search does not go on further up.
SceneObject* Fields::Search(std::string_view path) const {
  if (path == ".") return object_;
  if (path.starts_with("./")) return object_->Find(path.substr(2));
  const size_t slash = path.find('/');
  for (SceneObject* around = object_; around; around = around->Parent()) {
    if (SceneObject* found = around->FindDescendant(path.substr(0, slash))) {
      return slash == std::string_view::npos ? found : found->Find(path.substr(slash + 1));
    }
    if (around == scope_) break;
  }
  return nullptr;
}

SceneObject& Fields::Require(std::string_view path, std::string_view field) const {
  SceneObject* found = Search(path);
  if (!found) Fail(fmt::format("no object \"{}\" for {}.{}", path, element_->tag, field));
  return *found;
}

// An attribute that is given must name an existing object even when the field is optional; only
// the fallback to the field's own name may come back null.
SceneObject* Fields::Resolve(std::string_view name, bool required) {
  if (const std::string* path = Take(name)) return &Require(*path, name);
  return required ? &Require(name, name) : Search(name);
}

std::vector<SceneObject*> Fields::ResolveList(std::string_view name) {
  const std::string* list = Take(name);
  // Without the attribute, the field stands for the children of the object named like it.
  if (!list) return Require(name, name).Children();
  std::vector<SceneObject*> objects;
  for (const std::string& path : SplitList(*list)) {
    if (path.ends_with("/*")) {
      std::ranges::copy(Require(path.substr(0, path.size() - 2), name).Children(),
                        std::back_inserter(objects));
    } else {
      objects.push_back(&Require(path, name));
    }
  }
  return objects;
}

int Fields::IndexOf(const std::string& word, std::initializer_list<std::string_view> words) const {
  // The position in `words` is the result, so callers must list them in the order of their values.
  const auto* found = std::ranges::find(words, word);
  if (found == words.end()) Fail(fmt::format("\"{}\" is none of {}", word, fmt::join(words, ", ")));
  return static_cast<int>(found - words.begin());
}

void Fields::FailMissingComponent(const SceneObject& found, const std::type_info& type) const {
  Fail(fmt::format("the object \"{}\" has no {}", found.Name(), TypeName(type)));
}

std::vector<std::string> Fields::SplitList(std::string_view text) {
  std::vector<std::string> items;
  // For "a , b" the first item is "a ", trimmed to "a", and it is removed together with its comma.
  // The minimum covers the last item, which has no comma. "a,,b" keeps an empty item in the
  // middle, while "a," yields just "a".
  while (text.find_first_not_of(' ') != std::string_view::npos) {
    text.remove_prefix(text.find_first_not_of(' '));
    const std::string_view item = text.substr(0, text.find(','));
    // For an empty item the search returns npos, and adding 1 wraps to 0, which gives an empty
    // string.
    items.emplace_back(item.substr(0, item.find_last_not_of(' ') + 1));
    text.remove_prefix(std::min(text.size(), item.size() + 1));
  }
  return items;
}

std::vector<float> Fields::Numbers(const std::string& text) const {
  std::vector<float> numbers;
  const char* end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    if (*at == ' ') {
      ++at;
      continue;
    }
    // from_chars does not skip blanks itself, hence the step above. It ignores the locale, so the
    // decimal separator is always a point.
    const auto result = std::from_chars(at, end, numbers.emplace_back());
    if (result.ec != std::errc{}) Fail("\"" + text + "\" is not made of numbers");
    at = result.ptr;
  }
  return numbers;
}

void Fields::Parse(const std::string& text, bool& value) const {
  value = IndexOf(text, {"false", "true"}) == 1;
}

void Fields::Parse(const std::string& text, int& value) const {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Checking the end as well rejects "12px", where parsing stops after 12.
  if (result.ec != std::errc{} || result.ptr != end) Fail("\"" + text + "\" is no whole number");
}

void Fields::Parse(const std::string& text, float& value) const {
  const auto numbers = Numbers(text);
  if (numbers.size() != 1) Fail("\"" + text + "\" is not one number");
  value = numbers[0];
}

void Fields::Parse(const std::string& text, std::string& value) const {
  value = text;
  // Templates write a line break as a backslash and an n; the two characters become one.
  for (auto at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at)) {
    value.replace(at, 2, "\n");
  }
}

void Fields::Parse(const std::string& text, Vec2& value) const {
  const auto numbers = Numbers(text);
  if (numbers.empty() || numbers.size() > 2) Fail("\"" + text + "\" is not one or two numbers");
  // With a single number front and back are the same element, so "3" gives (3, 3).
  value = {numbers.front(), numbers.back()};
}

void Fields::Parse(const std::string& text, Insets& value) const {
  auto numbers = Numbers(text);
  // The braces make a copy, because assign must not be given a reference to an element that it
  // overwrites.
  if (numbers.size() == 1) numbers.assign(4, float{numbers[0]});
  if (numbers.size() != 4) Fail("\"" + text + "\" is not one or four numbers");
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Fields::Parse(const std::string& text, Color& value) const {
  const auto color = ParseHexColor(text);
  if (!color) Fail("\"" + text + "\" is no colour");
  value = *color;
}

void Fields::Parse(const std::string& text, Sprite& value) const {
  value = text.empty() ? Sprite() : Sprite::Find(text);
  // An empty text asks for no sprite on purpose, so only a path that was not found is an error.
  if (!value && !text.empty()) Fail("missing sprite \"" + text + "\"");
}

void Fields::Parse(const std::string& text, Prefab& value) const {
  // Checked before loading so that the error points to the template that names the missing one.
  if (!Prefab::Exists(text)) Fail("missing template \"" + text + "\"");
  value = Prefab::Load(text);
}

}  // namespace tarsel
