"""The enciphered sheet format: a header, then a PNG under XTEA in counter mode."""
import struct
import zlib

import numpy as np


def _key_stream(key, nonce, length):
    blocks = (length + 7) // 8
    a, b = np.arange(blocks, dtype=np.uint32), np.full(blocks, nonce, np.uint32)
    total = 0
    for _ in range(32):
        a += (((b << 4) ^ (b >> 5)) + b) ^ np.uint32((total + key[total & 3]) & 0xFFFFFFFF)
        total = (total + 0x9E3779B9) & 0xFFFFFFFF
        b += (((a << 4) ^ (a >> 5)) + a) ^ np.uint32((total + key[(total >> 11) & 3]) & 0xFFFFFFFF)
    return np.stack([a, b], axis=1).astype("<u4").view(np.uint8).ravel()[:length]


def encipher(png, key):
    checksum = zlib.crc32(png)
    secret = np.frombuffer(png, np.uint8) ^ _key_stream(key, checksum, len(png))
    return b"VSZ1" + struct.pack("<I", checksum) + secret.tobytes()


def decipher(data, key):
    checksum, = struct.unpack_from("<I", data, 4)
    return (np.frombuffer(data, np.uint8, offset=8) ^ _key_stream(key, checksum, len(data) - 8)).tobytes()
