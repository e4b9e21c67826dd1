#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

struct TemplateAttribute {
  std::string name;
  std::string value;
};

/// An XML element with the place it came from.
struct TemplateElement {
  std::string tag;
  std::vector<TemplateAttribute> attributes;
  std::vector<TemplateElement> children;
  std::string file;
  int line = 0;

  const std::string* Find(std::string_view name) const;
  void Set(const std::string& name, const std::string& value);
  [[noreturn]] void Fail(const std::string& message) const;
};

/// One object of a template, with includes and repeats resolved.
struct ObjectTemplate {
  TemplateElement layout;
  std::vector<TemplateElement> components;
  std::vector<std::shared_ptr<const ObjectTemplate>> children;

  /// `name` stands for the text in errors.
  static std::shared_ptr<const ObjectTemplate> Parse(const std::string& xml,
                                                     const std::string& name);
  static std::shared_ptr<const ObjectTemplate> Load(std::string_view path);
};

}  // namespace tarsel
