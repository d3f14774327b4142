// The shipped hoop descriptions as stored objects of the tests' persistence stand-in, and a small square hoop of a
// test's own.
#pragma once

#include <string>

namespace embroiderytest {

// The bytes of `relativePath` under the source data directory ("hoops.zip/HoopData5.xml").
std::string shippedData(const std::string& relativePath);

// Stores every description of the shipped hoop folder in `testsupport::CObjectTextPersistence` by the class and id
// its file name gives ("HoopData5.xml": "HoopData" 5, "GrandorHoopData9.xml": "GrandorHoopData" 9). Returns the
// number of files stored.
int storeShippedHoops();

// A hoop description of a square outline from (0, 0) to (size, size), naming the one presser foot `presserFoot`.
std::string squareHoop(int id, const std::string& name, const std::string& presserFoot, int hardwareId, int size,
                       int verticalOffset, int startX, int startY);

}  // namespace embroiderytest
