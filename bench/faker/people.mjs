// Japanese people records as @faker-js/faker makes them, written as a user of
// faker would write a large CSV for a Japanese system: code page 932, CR LF.
// Usage: node people.mjs RECORDS [OUTPUT]   (no OUTPUT, or "-": standard output)
import { createWriteStream } from 'node:fs';
import { Readable } from 'node:stream';
import { pipeline } from 'node:stream/promises';
import { fakerJA as faker } from '@faker-js/faker';
import iconv from 'iconv-lite';

// Records per encoded chunk: about 1.5 MB of output, so each write is large.
const kRecordsPerChunk = 10000;
const kFullWidthSpace = '\u3000';
// faker has no readings for its Japanese names; the kana column is katakana
// drawn at random, in the lengths readings usually have, and reads as no one.
const kKatakana =
  'アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン' +
  'ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ';
const kExampleDomain = 'example.com';

function ParseRecordCount(text) {
  const count = Number(text);
  if (!/^\d+$/.test(text ?? '') || !Number.isSafeInteger(count)) {
    console.error(`usage: node people.mjs RECORDS [OUTPUT] (RECORDS was "${text ?? ''}")`);
    process.exit(2);
  }
  return count;
}

function Pad2(value) {
  return value < 10 ? `0${value}` : `${value}`;
}

function FormatBirthDate(date) {
  return `${date.getFullYear()}/${Pad2(date.getMonth() + 1)}/${Pad2(date.getDate())}`;
}

function KatakanaWord(min, max) {
  return faker.string.fromCharacters(kKatakana, { min, max });
}

function PersonRecord() {
  const sex = faker.person.sexType();
  const lastName = faker.person.lastName();
  const firstName = faker.person.firstName(sex);
  const name = lastName + kFullWidthSpace + firstName;
  const kana = KatakanaWord(2, 5) + kFullWidthSpace + KatakanaWord(2, 4);
  const postalCode = faker.location.zipCode();
  const address =
    faker.location.state() + faker.location.city() + faker.location.streetAddress();
  const phone = faker.phone.number();
  const birthDate = FormatBirthDate(faker.date.birthdate({ mode: 'age', min: 18, max: 80 }));
  const email = faker.internet.email({ firstName, lastName, provider: kExampleDomain });
  return `"${name}","${kana}","${postalCode}","${address}","${phone}","${birthDate}","${email}"\r\n`;
}

function* EncodedChunks(recordCount) {
  for (let done = 0; done < recordCount; ) {
    const end = Math.min(recordCount, done + kRecordsPerChunk);
    let text = '';
    for (; done < end; done++) text += PersonRecord();
    yield iconv.encode(text, 'cp932');
  }
}

const recordCount = ParseRecordCount(process.argv[2]);
const outputPath = process.argv[3];
// A fixed seed: the same command writes the same people (the birth dates
// still follow today's date).
faker.seed(20240601);
const output =
  outputPath === undefined || outputPath === '-' ? process.stdout : createWriteStream(outputPath);
await pipeline(Readable.from(EncodedChunks(recordCount)), output);
