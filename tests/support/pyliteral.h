// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the Python literal `lsdvd -Oy` prints ("lsdvd = { 'track' : [ ...
// ] }"): dictionaries, lists, quoted texts and numbers, as lsdvd writes them
// (texts without escapes, trailing commas). A text that does not parse is a
// failure of the test that reads it.
#pragma once

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelm::test {

struct PyValue {
    enum class Kind { Number, Text, List, Dict } kind = Kind::Number;
    double number = 0;
    std::string text;
    std::vector<PyValue> list;
    std::vector<std::pair<std::string, PyValue>> dict;

    const PyValue& operator[](std::string_view key) const {
        for (const auto& [k, v] : dict) {
            if (k == key) {
                return v;
            }
        }
        throw std::runtime_error("no key '" + std::string(key) + "'");
    }
    int integer() const { return static_cast<int>(number); }
};

class PyLiteralReader {
public:
    explicit PyLiteralReader(std::string_view text) : text_(text) {}

    PyValue value() {
        skip();
        const char c = peek();
        if (c == '{') {
            return dict();
        }
        if (c == '[') {
            return list();
        }
        if (c == '\'') {
            PyValue v;
            v.kind = PyValue::Kind::Text;
            v.text = quoted();
            return v;
        }
        std::size_t end = at_;
        while (end < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[end])) ||
                                      text_[end] == '.' || text_[end] == '-')) {
            ++end;
        }
        if (end == at_) {
            fail("a value");
        }
        PyValue v;
        v.number = std::strtod(std::string(text_.substr(at_, end - at_)).c_str(), nullptr);
        at_ = end;
        return v;
    }

private:
    PyValue dict() {
        PyValue v;
        v.kind = PyValue::Kind::Dict;
        expect('{');
        while (skip(), peek() != '}') {
            std::string key = quoted();
            skip();
            expect(':');
            v.dict.emplace_back(std::move(key), value());
            comma();
        }
        expect('}');
        return v;
    }

    PyValue list() {
        PyValue v;
        v.kind = PyValue::Kind::List;
        expect('[');
        while (skip(), peek() != ']') {
            v.list.push_back(value());
            comma();
        }
        expect(']');
        return v;
    }

    std::string quoted() {
        skip();
        expect('\'');
        const std::size_t end = text_.find('\'', at_);
        if (end == std::string_view::npos) {
            fail("a closing quote");
        }
        std::string s(text_.substr(at_, end - at_));
        at_ = end + 1;
        return s;
    }

    void comma() {
        skip();
        if (peek() == ',') {
            ++at_;
        }
    }
    void skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
    }
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void expect(char c) {
        if (peek() != c) {
            fail(std::string("'") + c + "'");
        }
        ++at_;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("lsdvd output: " + what + " expected at byte " +
                                 std::to_string(at_));
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The value assigned in "lsdvd = {...}".
inline PyValue parseLsdvdOutput(std::string_view output) {
    const std::size_t start = output.find("lsdvd = ");
    if (start == std::string_view::npos) {
        throw std::runtime_error("no 'lsdvd = ' in lsdvd's output");
    }
    return PyLiteralReader(output.substr(start + 8)).value();
}

} // namespace kelm::test
