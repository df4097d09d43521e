#pragma once
// A PDF file written front to back: numbered objects, in any order, and at the end the
// cross-reference table that says where each one begins.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class PdfObjects {
public:
    PdfObjects() = default;
    ~PdfObjects();
    PdfObjects(const PdfObjects&) = delete;
    PdfObjects& operator=(const PdfObjects&) = delete;

    // Creates the file and writes the header; false when it cannot be created.
    bool Open(const std::string& path);
    // The number of a new object, to be referred to before it is written.
    int Reserve();
    // An object `number`: `body` between "N 0 obj" and "endobj".
    void Write(int number, std::string_view body);
    // A stream object: `dictionary` holds the entries besides /Length, `data` is written as it is.
    void WriteStream(int number, std::string_view dictionary, std::string_view data);
    // Writes the cross-reference table and the trailer naming `root`, and closes the file; false
    // when anything could not be written.
    bool Close(int root);

private:
    void Put(std::string_view text);
    void Begin(int number);
    void Flush();

    std::FILE* m_file = nullptr;
    long long m_written = 0;
    std::vector<long long> m_offsets;  // by object number - 1; -1 while not written
    std::string m_buffer;
    bool m_failed = false;
};
