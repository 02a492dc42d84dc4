#pragma once

#include <stdexcept>
#include <string>

namespace Velto::Runeclash::Data {

// A balance file that cannot be read or holds a value out of range. The message names the file,
// the field and the value: "<file>: <field> = <value>: <reason>".
class BalanceLoadError : public std::runtime_error {
public:
    BalanceLoadError(std::string file, std::string field, std::string value, std::string reason);

    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }
    const std::string& Value() const { return _value; }
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _field;
    std::string _value;
    std::string _reason;
};

}  // namespace Velto::Runeclash::Data
