// The exceptions that the whole library shares. Each unit adds its own, derived from `Exception`,
// so one `catch (const orv::Exception&)` or `catch (const std::exception&)` takes them all.
#pragma once

#include <stdexcept>
#include <string>

namespace orv {

/// Base of every exception that the library raises.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same text as `what()`.
    std::string Message() const { return what(); }
};

/// A text is not the number, or the fields are not the date, that was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// An index lies outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

/// A file cannot be opened, read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

/// Base of the errors of a `TStream`.
class EStreamError : public EInOutError {
public:
    using EInOutError::EInOutError;
};

/// A stream holds fewer bytes than were demanded, or cannot be read.
class EReadError : public EStreamError {
public:
    EReadError() : EStreamError("Stream read error") {}
};

/// A stream did not take all the bytes it was given.
class EWriteError : public EStreamError {
public:
    EWriteError() : EStreamError("Stream write error") {}
};

/// Base of the floating-point faults; also raised for an argument outside a function's domain.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

/// A number other than zero was divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

/// An operation has no result: 0/0, or the root or logarithm of a negative number.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

/// A result is too large for its type.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace orv
