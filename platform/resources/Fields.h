#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/SceneObject.h"

namespace tarsel {

class Prefab;
class Sprite;
struct TemplateElement;

/// The attributes of one component in a template. Every error names the file and line, and so does
/// an attribute that nobody reads.
class Fields {
 public:
  Fields(const TemplateElement& element, SceneObject& object, SceneObject& scope);

  /// A value (bool, int, float, text, Vec2, Color, Sprite, Prefab), left alone when not given.
  template <class T>
  void Bind(std::string_view name, T& value) {
    if (const std::string* text = Take(name)) Parse(*text, value);
  }
  /// Values separated by commas.
  template <class T>
  void Bind(std::string_view name, std::vector<T>& values) {
    const std::string* text = Take(name);
    if (!text) return;
    values.clear();
    for (const std::string& item : SplitList(*text)) Parse(item, values.emplace_back());
  }

  /// An object or its component. The attribute names the object; without one it is the object
  /// named like the field. It must exist.
  template <class T>
  void Bind(std::string_view name, Ref<T>& ref) {
    ref = Pick<T>(*Resolve(name, true));
  }
  /// The same, left empty when there is neither an attribute nor an object named like the field.
  template <class T>
  void BindOptional(std::string_view name, Ref<T>& ref) {
    if (SceneObject* found = Resolve(name, false)) ref = Pick<T>(*found);
  }
  /// Objects separated by commas; "row/*" stands for all children of "row".
  template <class T>
  void Bind(std::string_view name, std::vector<Ref<T>>& refs) {
    refs.clear();
    for (SceneObject* found : ResolveList(name)) refs.emplace_back(Pick<T>(*found));
  }

  /// An enumeration numbered from 0, written as one of `words`.
  template <class Enum>
  void BindChoice(std::string_view name, Enum& value,
                  std::initializer_list<std::string_view> words) {
    if (const std::string* text = Take(name)) value = static_cast<Enum>(IndexOf(*text, words));
  }

  /// The component's own child elements of a lower-case tag, such as <state>.
  std::vector<Fields> Elements(std::string_view tag) const;
  bool Has(std::string_view name) const;
  /// The object has no size of its own, so that its content may give it one.
  bool IsObjectUnsized() const;
  /// The numbers of a text, separated by blanks.
  std::vector<float> Numbers(const std::string& text) const;
  [[noreturn]] void Fail(const std::string& message) const;
  /// Fails on an attribute that no `Bind` asked for.
  void CheckAllRead() const;

 private:
  template <class T>
  T* Pick(SceneObject& found) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return &found;
    } else {
      T* component = found.GetComponent<T>();
      if (!component) FailMissingComponent(found, typeid(T));
      return component;
    }
  }

  const std::string* Take(std::string_view name);
  SceneObject* Resolve(std::string_view name, bool required);
  std::vector<SceneObject*> ResolveList(std::string_view name);
  SceneObject* Search(std::string_view path) const;
  SceneObject& Require(std::string_view path, std::string_view field) const;
  int IndexOf(const std::string& word, std::initializer_list<std::string_view> words) const;
  [[noreturn]] void FailMissingComponent(const SceneObject& found,
                                         const std::type_info& type) const;
  static std::vector<std::string> SplitList(std::string_view text);

  void Parse(const std::string& text, bool& value) const;
  void Parse(const std::string& text, int& value) const;
  void Parse(const std::string& text, float& value) const;
  void Parse(const std::string& text, std::string& value) const;
  void Parse(const std::string& text, Vec2& value) const;
  void Parse(const std::string& text, Insets& value) const;
  void Parse(const std::string& text, Color& value) const;
  void Parse(const std::string& text, Sprite& value) const;
  void Parse(const std::string& text, Prefab& value) const;

  const TemplateElement* element_;
  SceneObject* object_;
  SceneObject* scope_;
  std::vector<bool> read_;
};

}  // namespace tarsel
