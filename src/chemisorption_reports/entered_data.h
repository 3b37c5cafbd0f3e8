#pragma once

class COrdaneSample;

/// Makes a sample whose isotherms have just been imported count as entered data. All that an earlier analysis left
/// besides the points is dropped, and the temperature and free space become the method's.
void MarkAsEntered(COrdaneSample& sample);
